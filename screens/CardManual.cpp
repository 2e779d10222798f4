/*
 * Builds a paged grid of pooled card pictures from a list of ids kept in the configuration, and
 * opens a detail view for the one clicked. DisplayView fills rcpDic, the link from picture to id
 * that the click handler reads, and FlipThePage moves currPage only when DisplayView accepts the
 * target. Pictures go back to the shared pool before a page is rebuilt and on closing.
 */
#include "screens/CardManual.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CardData.h"
#include "core/CardType.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/Card_UI.h"

std::vector<int> CardManual::ManualIds() {
  const std::vector<Card>& cards = GameManager::Config().cards;
  std::vector<int> ids;
  if (static_cast<std::size_t>(kListCard) >= cards.size()) return ids;
  for (const float value : cards[kListCard].values) {
    const int id = static_cast<int>(value);
    if (id >= 0 && static_cast<std::size_t>(id) < cards.size() &&
        cards[static_cast<std::size_t>(id)].type == static_cast<int>(CardType::Material)) {
      ids.push_back(id);
    }
  }
  return ids;
}

void CardManual::Init(const ViewArgs&) {
  currPage = 0;
  DisplayView(currIdx, currPage);
}

int CardManual::DisplayView(int idx, int page) {
  if (page < 0) return 0;
  currIdx = idx;
  const std::vector<int> ids = ManualIds();
  const int count = static_cast<int>(ids.size());
  // Rounds up: 37 ids give (37 + 17) / 18 = 3 pages, the last with one card. No ids give 0 pages,
  // so even page 0 is refused.
  const int pages = (count + kPageSize - 1) / kPageSize;
  if (page > pages - 1) return 0;
  Card_UI::RecoverAll(leftContent);
  Card_UI::RecoverAll(rightContent);
  rcpDic.clear();
  // The callback can outlast this screen inside a pooled picture, so it holds a reference tested
  // at the click instead of a bare this.
  const wf::ObjectRef<CardManual> self = this;
  const int shown = std::min(count - page * kPageSize, kPageSize);
  for (int i = 0; i < shown; ++i) {
    const int id = ids[static_cast<std::size_t>(page * kPageSize + i)];
    Card_UI* card = Card_UI::CreateUICard(id, 0, true, i < kHalf ? leftContent : rightContent);
    // A missing picture is left out; i still advances, so the halves do not shift.
    if (card == nullptr) continue;
    card->Content()->SetActive(true);
    rcpDic[card] = id;
    card->SetCallbacks(
        [self](Card_UI* c) {
          if (CardManual* manual = self.Get()) manual->OnCardUIPointerClick(c);
        },
        {}, {});
  }
  if (pageTx != nullptr) pageTx->SetText(std::to_string(page + 1) + "/" + std::to_string(pages));
  return 1;
}

void CardManual::FlipThePage(int type) {
  const int target = type != 0 ? currPage + 1 : currPage - 1;
  if (DisplayView(currIdx, target) == 1) currPage = target;
}

void CardManual::OnCardUIPointerClick(Card_UI* card) {
  const auto found = rcpDic.find(card);
  if (found == rcpDic.end()) return;
  GameManager::instance->uIManager->CreatePopupView(View::CardDetail,
                                                    {std::shared_ptr<CardData>(std::make_shared<CardData>(found->second))});
}

void CardManual::Close() {
  Card_UI::RecoverAll(leftContent);
  Card_UI::RecoverAll(rightContent);
  rcpDic.clear();
  PopUpView::Close();
}
