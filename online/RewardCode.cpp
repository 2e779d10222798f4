/*
 * Sends a typed code to the server, applies the reward it answers with and sends a confirmation.
 * GetRewardByCode trims the code, raises the mask and makes the call; OnRewardAnswer does the rest
 * and lowers the mask. The code and player id travel with the callback, so the confirmation
 * carries exactly the pair that was redeemed, whatever the input field holds by then.
 */
#include "online/RewardCode.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "online/CloudFunctionCaller.h"
#include "online/RewardResult.h"
#include "online/RewardType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/TextFormat.h"
#include "presentation/UIManager.h"

namespace {

CloudFunctionCaller::Dictionary CodeDictionary(const std::string& code, const std::string& userId) {
  CloudFunctionCaller::Dictionary param = CloudFunctionCaller::Dictionary::object();
  param["code"] = code;
  param["userId"] = userId;
  return param;
}

}  // namespace

void RewardCode::OnCreate() { AddButtonClickSound(); }

void RewardCode::Init(const ViewArgs&) {
  // Lowered on each opening, so a mask left up earlier cannot block the screen.
  mask->SetActive(false);
  DrawText();
}

void RewardCode::DrawText() {
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  title->SetText(pack.rewardCode.at(0));
  bt->SetText(pack.rewardCode.at(2));
  // The closing tags match the ones opened in kCopyLinkColor; change both together. The finished
  // link is the second argument of the line that shows the player's id.
  const std::string link = std::string(kCopyLinkColor) + pack.rewardCode.at(3) + "</u></color>";
  gamerIDTx->SetText(TextFormat::Format(pack.rewardCode.at(1), {GameManager::GetGamerID(), link}));
  if (placeholder != nullptr) placeholder->SetText(pack.remind.at(kEmptyCodeRemind));
}

void RewardCode::CopyId() { wf::Clipboard::SetText(GameManager::GetGamerID()); }

std::string RewardCode::Trim(const std::string& text) {
  const char* space = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // For two spaces, \"AB1\" and a space, first is 2 and the last match is 4, so 4 - 2 + 1 = 3
  // characters are kept. Text of white space alone has already returned empty, which the caller
  // treats as no code.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

void RewardCode::GetRewardByCode() {
  const std::string code = Trim(inputField->GetText());
  UIManager* ui = GameManager::instance->uIManager;
  if (code.empty()) {
    ui->CreateRemindBoard(kEmptyCodeRemind, "");
    return;
  }
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  if (caller == nullptr) {
    wf::Log::Warning("No cloud-function caller for the reward code");
    return;
  }
  const std::string userId = GameManager::GetGamerID();
  // Raised only once a caller is found: the answer is what lowers it, so raising it before the
  // early returns would leave the screen covered.
  mask->SetActive(true);
  const wf::ObjectRef<RewardCode> self = this;
  caller->CallFunc(std::string(CloudFunctionCaller::kRedeem),
                   [self, code, userId](bool success, const std::string& text) {
                     // If the view is gone when the answer comes, the answer is dropped: nothing
                     // is granted and no confirmation is sent.
                     if (RewardCode* view = self.Get()) view->OnRewardAnswer(success, text, code, userId);
                   },
                   CodeDictionary(code, userId));
}

void RewardCode::OnRewardAnswer(bool success, const std::string& text, const std::string& code,
                                const std::string& userId) {
  if (success) {
    RewardResult result;
    bool readable = true;
    try {
      result = wf::FromJson<RewardResult>(text);
    } catch (const wf::Json::exception& e) {
      readable = false;
      wf::Log::Warning(std::string("The reward answer cannot be read: ") + e.what());
      UIManager::Remind("Error: the answer cannot be read");
    }
    // Two different flags: success says the call itself went through, result.success that the
    // server accepted the code. A refusal arrives with the first true and the second false, and
    // its message is shown.
    if (readable && result.success) {
      PlayerData& profile = GameManager::instance->playerData;
      if (result.data.rewardType == static_cast<int>(RewardType::vip)) {
        profile.BuyVip();
        UIManager::Remind("解锁永久免广告特权");
      } else if (result.data.rewardType == static_cast<int>(RewardType::Gem)) {
        profile.SetGem(result.data.amount);
        UIManager::Remind(TextFormat::Format("获得{0}{1}", {std::to_string(result.data.amount),
                                                           GameLabel::ConvertUrlLabel(UrlLabel::Crystal)}));
      }
      if (CloudFunctionCaller* caller = CloudFunctionCaller::Find()) {
        // Sent after the profile has been changed, with an empty callback: the outcome of the
        // confirmation is not looked at.
        caller->CallFunc(std::string(CloudFunctionCaller::kConfirm), {}, CodeDictionary(code, userId));
      }
    } else if (readable) {
      UIManager::Remind(result.message);
      wf::Log::Info(result.message);
    }
  }
  mask->SetActive(false);
}
