#pragma once
// The shop's goods picker: the shop card's goods as card pictures with their prices, four to a
// row; a click chooses the goods the shop card offers, a press shows what the goods are (a
// character after a hold of one second), and a paid restock draws new goods against a growing
// debt. Sold-out goods ignore the pointer.
#include <functional>
#include <map>
#include <memory>

#include "platform/loop/Routine.h"
#include "presentation/PopUpView.h"

class BusinessData;
class Card_UI;

namespace wf {
class GameObject;
struct PointerEventData;
class Text;
}  // namespace wf

class SelectCard : public PopUpView {
 public:
  static constexpr int kUpperRow = 4;
  static constexpr float kHoldTime = 1.0f;
  static constexpr int kRestockText = 8;
  static constexpr int kRestockRemind = 3;

  wf::GameObject* upContent = nullptr;
  wf::GameObject* downContent = nullptr;
  std::function<void(int)> clickAction;
  std::map<Card_UI*, int> cDic;
  std::shared_ptr<BusinessData> businessData;
  wf::GameObject* affixDes = nullptr;
  wf::Text* refreshTx = nullptr;

  // args: [callback of the chosen goods index or none, the shop card's BusinessData].
  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void Close() override;
  void DisplayView();
  void RefreshGoods();
  void OnCardUIPointerClick(Card_UI* card);
  void OnCardUIPointerDown(Card_UI* card, wf::PointerEventData& pointer);
  void OnCardUIPointerUp(Card_UI* card);
  void RecoverUICard();
  static void RecoverContent(wf::GameObject* row);

 private:
  wf::Routine DelayAction(float seconds, std::function<void()> action);
};
