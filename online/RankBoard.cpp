/*
 * Fetches the score list from a cloud function and fills the view with pooled rows. Init sends the
 * request, the answer is parsed in the callback, and a routine then builds the rows over several
 * frames. Close hands the rows back to the pool, so the next opening starts from an empty
 * container and can reuse them.
 */
#include "online/RankBoard.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "online/CloudFunctionCaller.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"

void RankBoard::OnCreate() {
  rankMesPool = GameObjPool();
  AddButtonClickSound();
}

void RankBoard::Init(const ViewArgs&) {
  DrawText();
  DisplayRankList();
}

void RankBoard::DrawText() { title->SetText(GameManager::instance->languageManager->GetLanguageText().common.at(9)); }

// Child 0 is taken each time because the list shrinks as rows leave; the loop ends only because
// Put moves the row out of content.
void RankBoard::Close() {
  while (content->GetChildCount() > 0) rankMesPool.Put(content->GetChild(0));
  PopUpView::Close();
}

void RankBoard::DisplayRankList() {
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  if (caller == nullptr) {
    wf::Log::Warning("No cloud-function caller for the leaderboard");
    return;
  }
  const wf::ObjectRef<RankBoard> self = this;
  caller->CallFunc(std::string(CloudFunctionCaller::kGetScore), [self](bool success, const std::string& text) {
    // A failed call leaves the list empty and shows no message.
    if (!success) return;
    RankData data;
    try {
      data = wf::FromJson<RankData>(text);
    } catch (const wf::Json::exception& e) {
      wf::Log::Warning(std::string("The leaderboard answer cannot be read: ") + e.what());
      return;
    }
    RankBoard* board = self.Get();
    // An answer for a view closed meanwhile is dropped.
    if (board == nullptr || !board->GetGameObject()->IsActiveInHierarchy() || !board->IsOpen()) return;
    board->StartRoutine(board->CreateRankInfo(std::move(data)));
  });
}

// The data is taken by value: it then lives in the routine's own frame and survives the waits
// between rows, long after the callback has returned.
wf::Routine RankBoard::CreateRankInfo(RankData data) {
  const std::string playerId = GameManager::GetGamerID();
  for (std::size_t i = 0; i < data.data.size(); ++i) {
    const RankInfo& info = data.data[i];
    wf::GameObject* row = UIManager::TakeWidget(rankMesPool, rankMes, content);
    if (row == nullptr) co_return;
    row->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    std::vector<wf::Text*> texts;
    for (wf::GameObject* child : row->GetChildren()) {
      if (wf::Text* text = child->GetComponent<wf::Text>()) texts.push_back(text);
    }
    if (texts.size() >= 3) {
      // The rank is the position in the answer plus one, so the first entry shows 1 and equal
      // scores still get different ranks.
      texts[0]->SetText(std::to_string(i + 1));
      texts[1]->SetText(info.nickname);
      texts[2]->SetText(std::to_string(info.score));
    }
    // Set for both cases because a pooled row may still carry the colour of the entry it showed
    // before.
    row->GetComponent<wf::Image>()->color = info._id == playerId ? kOwnRow : kOtherRow;
    co_await wf::NextFrame();
  }
}
