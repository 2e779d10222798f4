#pragma once
// The recipe guide: pages of eight guide recipes, four to each half, each shown as the card it
// makes; holding a card shows its recipe's formula.
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

#include "presentation/PopUpView.h"

class Card_UI;
class CraftingRecipe;

namespace wf {
class GameObject;
struct PointerEventData;
class Text;
}  // namespace wf

class CardGuide : public PopUpView {
 public:
  static constexpr int kPageSize = 8;
  static constexpr int kHalf = 4;

  wf::Text* title = nullptr;
  // The tab captions, in tab order.
  std::vector<wf::Text*> tabTexts;
  // The page number, "2/3".
  wf::Text* pageTx = nullptr;
  // Kept between openings.
  int currIdx = 0;
  wf::GameObject* leftContent = nullptr;
  wf::GameObject* rightContent = nullptr;
  wf::GameObject* affixDes = nullptr;
  std::map<Card_UI*, const CraftingRecipe*> rcpDic;
  int currPage = 0;

  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void Close() override;
  // 1 when the page was built, 0 when it was refused.
  int DisplayView(int idx, int page);
  void ReplaceView(int idx);
  void ReplaceColor(wf::GameObject* object, wf::Color color);
  // type != 0: the next page; 0: the previous one.
  void FlipThePage(int type);
  void UpdateElement(wf::GameObject* card, bool visible);

  void OnCardUIPointerDown(Card_UI* card, wf::PointerEventData& pointer);
  void OnCardUIPointerUp(Card_UI* card);
  void OnCardUIPointerClick(Card_UI* card);
  // The formula of a recipe: its ingredients joined by " + ", the extra term, " = " and the card
  // it makes.
  static std::string Formula(const CraftingRecipe& recipe);

 private:
  int PageCount() const;
};
