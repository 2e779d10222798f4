#pragma once
// The equipment manual: pages of up to eighteen equipment cards, nine to each half; a click on
// a card opens its detail.
#include <map>

#include "presentation/PopUpView.h"

class Card_UI;

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class CardManual : public PopUpView {
 public:
  static constexpr int kPageSize = 18;
  static constexpr int kHalf = 9;
  // The configuration card whose values list the manual's cards.
  static constexpr int kListCard = 15;

  int currIdx = 0;
  wf::GameObject* leftContent = nullptr;
  wf::GameObject* rightContent = nullptr;
  // The page number, "2/3".
  wf::Text* pageTx = nullptr;
  std::map<Card_UI*, int> rcpDic;
  int currPage = 0;

  void Init(const ViewArgs& args) override;
  void Close() override;
  // 1 when the page was built, 0 when it was refused.
  int DisplayView(int idx, int page);
  void FlipThePage(int type);
  void OnCardUIPointerClick(Card_UI* card);
  // The Material ids among the list card's values, in order.
  static std::vector<int> ManualIds();
};
