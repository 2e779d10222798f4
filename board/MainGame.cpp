#include "board/MainGame.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "battle/BattleBoard.h"
#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "core/AffixValue.h"
#include "core/BusinessData.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/PPKey.h"
#include "core/SoundPath.h"
#include "platform/loop/Time.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/Language.h"
#include "presentation/LanguageManager.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kDefaultCardScale = 0.35f;
constexpr float kHeightUnit = 133.0f;
constexpr float kSpawnRadius = 750.0f;
constexpr float kSpawnSeconds = 0.3f;
constexpr float kNightFadeSeconds = 1.0f;
constexpr int kDayLabel = 10;
const std::string kNightSound = "Sound/owl-hooting-223549.mp3";
const std::string kDaySound = "Sound/rooster-cry-chicken-rooster-305576.mp3";

UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

void PlayEffect(const std::string& path) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayEffect(path, 1.0f);
}

// The whole text as an int or a float; anything else (blank, trailing characters) does not parse.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A run whose every card the configuration knows; otherwise the first unknown card's id.
std::optional<int> UnknownCard(const MainGameData& run) {
  const std::size_t known = GameManager::Config().cards.size();
  const auto unknown = [known](const CardData& data) { return data.id < 0 || static_cast<std::size_t>(data.id) >= known; };
  for (const CardData& data : run.charDatas) if (unknown(data)) return data.id;
  for (const CardData& data : run.cardDatas) if (unknown(data)) return data.id;
  for (const BusinessData& data : run.businessDatas) {
    if (unknown(data)) return data.id;
    // A shop offering a card nobody knows would take the payment and then fail to deliver.
    for (const CardGoods& good : data.goods) {
      if (good.cid < 0 || static_cast<std::size_t>(good.cid) >= known) return good.cid;
    }
  }
  return std::nullopt;
}

}  // namespace

void MainGame::SetIsPaused(bool value) {
  _isPaused = value;
  if (pauseBt != nullptr) pauseBt->sprite = value ? continueSprite : pauseSprite;
}

void MainGame::SetGameTime(float value) {
  _gameTime = value;
  SetIsNight(static_cast<float>(oneDayLength) * kNightStart < _gameTime);
}

void MainGame::SetIsNight(bool value) {
  if (value == _isNight) return;
  _isNight = value;
  if (timeSliderIcon != nullptr) timeSliderIcon->sprite = value ? moonTex : sunTex;
  if (nightMask != nullptr) {
    wf::TweenManager::Instance().Kill(nightMask);
    const wf::ObjectRef<wf::Image> mask = nightMask;
    wf::Tween::Fade(
        nightMask, [mask] { return mask ? mask->color : wf::Color::Clear(); },
        [mask](wf::Color c) {
          if (wf::Image* image = mask.Get()) image->color = c;
        },
        value ? kNightMaskAlpha : 0.0f, kNightFadeSeconds);
  }
  PlayEffect(value ? kNightSound : kDaySound);
}

void MainGame::SetDay(int value) {
  _day = value;
  if (dayTx == nullptr || GameManager::instance == nullptr || GameManager::instance->languageManager == nullptr) return;
  const std::string& pattern = GameManager::instance->languageManager->GetLanguageText().common.at(kDayLabel);
  std::string text = pattern;
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value + 1));
  dayTx->SetText(text);
}

void MainGame::OnCreate() {
  if (Instance == nullptr) Instance = this;
  if (BattleBoard::instance == nullptr) BattleBoard::instance = &battles;
  cardPool = GameObjPool();
  battleNodePool = GameObjPool();
  if (timeSlider != nullptr) timeSlider->SetRange(0.0f, static_cast<float>(oneDayLength));
  const bool development = InDevelopmentMode();
  if (developerBt != nullptr) developerBt->SetActive(development);
  if (deBugBt != nullptr) deBugBt->SetActive(development);
  if (consoleBoard != nullptr) consoleBoard->SetActive(false);
  PopUpView::OnCreate();
}

void MainGame::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (BattleBoard::instance == &battles) BattleBoard::instance = nullptr;
}

bool MainGame::InDevelopmentMode() { return wf::Settings::GetBool(wf::Settings::kDevelopmentMode, false); }

void MainGame::Init(const ViewArgs& args) {
  cardScale = wf::Prefs::GetFloat(PPKey::cardScale, kDefaultCardScale);
  if (!LoadRun(args)) {
    if (MenuExists()) {
      Close();
      if (UIManager* ui = Ui()) ui->CreatePopupView(View::GameMenu);
      return;
    }
    mainGameData = MainGameData(kMainCharacterCard, {});
  }
  equipmentRandom = std::make_unique<SeedRandom>(mainGameData.rndSeed, mainGameData.rndTimes);

  SetIsPaused(false);
  SetGameTime(mainGameData.time);
  SetDay(mainGameData.day);
  if (timeSlider != nullptr) timeSlider->SetValue(_gameTime);

  RebuildCards();
  const std::vector<CardBase*> roots = allCards;
  for (CardBase* root : roots) root->Craft();

  DrawText();
  defeatedEnemys.clear();
}

bool MainGame::LoadRun(const ViewArgs& args) {
  const std::string text = wf::Prefs::GetString(PPKey::gameData, "");
  if (text.empty()) {
    std::vector<int> passives;
    if (!args.empty()) {
      if (const auto* chosen = std::any_cast<std::vector<int>>(&args[0])) passives = *chosen;
    }
    mainGameData = MainGameData(kMainCharacterCard, passives);
    return true;
  }
  std::optional<MainGameData> run = MainGameData::Parse(text);
  if (!run) {
    SetAsideBadRun(text, "it is not a saved run");
    return false;
  }
  if (const std::optional<int> unknown = UnknownCard(*run)) {
    SetAsideBadRun(text, "it holds card " + std::to_string(*unknown) + ", which the configuration does not know");
    return false;
  }
  mainGameData = std::move(*run);
  return true;
}

void MainGame::SetAsideBadRun(const std::string& text, const std::string& reason) {
  // An earlier unreadable run stays where it was kept; this one takes the next free key.
  std::string key = kBadGameDataKey;
  for (int n = 1; wf::Prefs::HasKey(key); ++n) key = kBadGameDataKey + "." + std::to_string(n);
  wf::Log::Error("The saved run in \"" + PPKey::gameData + "\" cannot be opened (" + reason + "); it is kept under \"" +
                 key + "\"");
  wf::Prefs::SetString(key, text);
  wf::Prefs::DeleteKey(PPKey::gameData);
  const bool chinese = GameManager::instance == nullptr || GameManager::instance->languageManager == nullptr ||
                       GameManager::instance->languageManager->languageId == 0;
  Toast(chinese ? "存档无法读取，已另行保存" : "The saved run could not be read; a copy has been kept");
}

bool MainGame::MenuExists() const {
  const UIManager* ui = Ui();
  return ui != nullptr && ui->viewPfbDic.contains(View::GameMenu);
}

void MainGame::RebuildCards() {
  std::vector<std::pair<CardBase*, std::int64_t>> rebuilt;
  std::unordered_map<std::int64_t, CardBase*> byGuid;
  const auto place = [&](std::shared_ptr<CardData> data) {
    const wf::Vec2 pos{data->pos[0], data->pos[1]};
    const std::int64_t father = data->fatherGuid;
    const std::int64_t guid = data->guid;
    CardBase* card = CreateCard(std::move(data), pos, false);
    rebuilt.emplace_back(card, father);
    byGuid.emplace(guid, card);
  };
  for (const CharacterData& data : mainGameData.charDatas) place(std::make_shared<CharacterData>(data));
  for (const CardData& data : mainGameData.cardDatas) place(std::make_shared<CardData>(data));
  for (const BusinessData& data : mainGameData.businessDatas) place(std::make_shared<BusinessData>(data));

  for (const auto& [card, father] : rebuilt) {
    if (father == -1) continue;
    const auto found = byGuid.find(father);
    if (found == byGuid.end()) continue;
    CardBase* parent = found->second;
    // A save never links two cards onto one, nor a card onto its own stack; such links are left
    // out and the card stays a root where it was.
    if (parent == card || parent->GetChildCard() != nullptr || card->GetFatCard() != nullptr ||
        parent->IsAncestorOf(card) || card->IsAncestorOf(parent) || parent->GetFatCard() == card) {
      wf::Log::Warning("Saved card " + std::to_string(card->cData->guid) + " cannot lie on card " +
                       std::to_string(father) + "; it stays where it was");
      continue;
    }
    parent->SetChild(card);
  }
}

void MainGame::DrawText() {}

void MainGame::Update() {
  if (!_isPaused) {
    const float d = wf::Time::DeltaTime() * static_cast<float>((timescale % 3) + 1);
    _gameTime += d;
    SetIsNight(static_cast<float>(oneDayLength) * kNightStart < _gameTime);
    if (timeSlider != nullptr) timeSlider->SetValue(_gameTime);
    OnTimeUpdated.Raise(d);
    if (_gameTime >= static_cast<float>(oneDayLength)) {
      // The wave comes after the save, so that a run reloaded from this save meets it again.
      SaveGameData();
      GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
      _gameTime -= static_cast<float>(oneDayLength);
      SetIsNight(static_cast<float>(oneDayLength) * kNightStart < _gameTime);
      SetDay(_day + 1);
      const std::vector<CardBase*> roots = allCards;
      for (CardBase* root : roots) root->NewDayStart();
    }
  }
  PushApart();
}

void MainGame::PushApart() {
  // Nothing moves and no stack changes during the pass (the velocities are applied by each
  // card's own step), so every root's rectangle is measured once instead of once per pair.
  const std::size_t count = allCards.size();
  rootRects.resize(count);
  rootHeld.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    rootRects[i] = allCards[i]->WorldRect();
    rootHeld[i] = allCards[i]->draggable != nullptr && allCards[i]->draggable->isDragging;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (rootHeld[i]) continue;
    // Of several overlapping roots the last in allCards order sets the direction.
    std::optional<wf::Rect> last;
    for (std::size_t j = count; j-- > 0;) {
      if (j == i || rootHeld[j] || !rootRects[i].Overlaps(rootRects[j])) continue;
      last = rootRects[j];
      break;
    }
    Repel(allCards[i], rootRects[i], last);
  }
}

void MainGame::Exit() {
  SaveGameData();
  Close();
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::GameMenu);
}

void MainGame::SaveGameData() {
  mainGameData.day = _day;
  mainGameData.time = _gameTime;
  mainGameData.charDatas.clear();
  mainGameData.cardDatas.clear();
  mainGameData.businessDatas.clear();

  const auto lifeOf = [](const CardBase* card) { return card->lifeSlider != nullptr ? card->lifeSlider->GetValue() : 0.0f; };
  std::vector<CardBase*> work;
  for (CardBase* root : allCards) {
    CardBase* below = root;
    for (CardBase* above : root->GetAllChilds()) {
      above->cData->fatherGuid = below->cData->guid;
      above->cData->lifetime = lifeOf(above);
      work.push_back(above);
      below = above;
    }
    const wf::Vec2 pos = root->LocalPosition();
    root->cData->pos = {pos.x, pos.y};
    root->cData->fatherGuid = -1;
    root->cData->lifetime = lifeOf(root);
    work.push_back(root);
  }

  for (const CardBase* card : work) {
    const CardData& data = *card->cData;
    if (data.type == static_cast<int>(CardType::Player) || data.type == static_cast<int>(CardType::Enemy)) {
      if (const auto* character = dynamic_cast<const CharacterData*>(&data)) {
        mainGameData.charDatas.push_back(*character);
      } else {
        CharacterData& copy = mainGameData.charDatas.emplace_back();
        static_cast<CardData&>(copy) = data;
      }
    } else if (data.type == static_cast<int>(CardType::Businessman)) {
      if (const auto* shop = dynamic_cast<const BusinessData*>(&data)) {
        mainGameData.businessDatas.push_back(*shop);
      } else {
        BusinessData& copy = mainGameData.businessDatas.emplace_back();
        static_cast<CardData&>(copy) = data;
      }
    } else {
      mainGameData.cardDatas.push_back(data);
    }
  }
  if (equipmentRandom != nullptr) mainGameData.rndTimes = equipmentRandom->count;
  wf::Prefs::SetString(PPKey::gameData, wf::ToJson(mainGameData));
}

void MainGame::Close() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopEffectLoop();
  StopAllRoutines();
  // Before the cards go back: a battle's teardown still reads its cards.
  StopAllBattle();
  while (!allCards.empty()) {
    CardBase* root = allCards.front();
    for (CardBase* above : root->GetAllChilds()) above->Recover();
    root->Recover();
    std::erase(allCards, root);
  }
  allCards.clear();
  // Cards still in their spawn flight are not roots yet; they leave with the board too.
  if (cardContainer != nullptr) {
    for (CardBase* card : cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>()) {
      if (card->GetGameObject()->IsActiveSelf()) card->Recover();
    }
  }
  allCards.clear();
  PopUpView::Close();
}

void MainGame::PauseGame() { SetIsPaused(!_isPaused); }

void MainGame::SetTimeScale() {
  timescale += 1;
  if (timescaleTx != nullptr) timescaleTx->SetText("x" + std::to_string((timescale % 3) + 1));
}

std::vector<CardBase*> MainGame::FindCardByFunc(const MyFilter& filter) const {
  std::vector<CardBase*> found;
  for (CardBase* root : allCards) {
    if (filter(*root->cData)) found.push_back(root);
    for (CardBase* above : root->GetAllChilds()) {
      if (filter(*above->cData)) found.push_back(above);
    }
  }
  std::reverse(found.begin(), found.end());
  return found;
}

float MainGame::GetRealTime() const { return _gameTime + static_cast<float>(_day * oneDayLength); }

int MainGame::GetRandomQuality(const std::vector<float>& odds) {
  return GameManager::GetRandomQuality(odds, equipmentRandom.get());
}

void MainGame::OpenCardGuide() {
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::CardGuide);
}

void MainGame::OpenDevelopmentMode() {
  if (consoleBoard != nullptr) consoleBoard->SetActive(!consoleBoard->IsActiveSelf());
}

void MainGame::OpenDebugDetail() {
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::DebugDetail);
}

void MainGame::CreateCardByCode(std::string_view code) {
  if (code.empty()) return;
  const std::vector<std::string_view> parts = Split(code, '_');
  if (parts.size() < 2) {
    Toast("无效的调试码");
    return;
  }
  if (parts[0] == "card") {
    int id = 0;
    if (!ParseNumber(parts[1], id)) return;
    if (id < 0 || static_cast<std::size_t>(id) >= GameManager::Config().cards.size()) {
      Toast("超出索引");
      return;
    }
    CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, true, 0);
    return;
  }
  if (parts[0] == "affix") {
    const std::vector<CardBase*> mains = FindCardByFunc([](const CardData& data) {
      const auto* character = dynamic_cast<const CharacterData*>(&data);
      return data.type == static_cast<int>(CardType::Player) && character != nullptr && character->isMain;
    });
    if (mains.empty()) {
      Toast("找不到主角");
      return;
    }
    int id = 0;
    if (!ParseNumber(parts[1], id)) return;
    std::vector<float> values;
    for (std::size_t i = 2; i < parts.size(); ++i) {
      float value = 0.0f;
      if (!ParseNumber(parts[i], value)) return;
      values.push_back(value);
    }
    if (CharacterData* character = mains.front()->GetCharacterData()) character->buffs.emplace_back(id, values);
    if (GameManager::instance != nullptr) Toast(GameManager::instance->GetAffixDes(id, values));
  }
}

void MainGame::Toast(std::string_view text) {
  if (UIManager* ui = Ui()) ui->CreateRemindBoard(text);
}

CardBase* MainGame::CreateNewCardById(int id, wf::Vec3 wPos, bool spawn, int qua) {
  const Card& record = GameManager::Config().cards.at(static_cast<std::size_t>(id));
  const wf::Vec2 local = cardContainer != nullptr ? cardContainer->InverseTransformPoint(wPos.XY()) : wPos.XY();
  std::shared_ptr<CardData> data;
  switch (static_cast<CardType>(record.type)) {
    case CardType::Businessman: {
      data = std::make_shared<BusinessData>(id, _day, equipmentRandom.get());
      data->quality = 0;
      break;
    }
    case CardType::Player: {
      data = std::make_shared<CharacterData>(id);
      data->quality = 2;
      break;
    }
    case CardType::Enemy: {
      data = std::make_shared<CharacterData>(id);
      data->quality = 5;
      break;
    }
    default: {
      data = std::make_shared<CardData>(id);
      data->quality = qua;
      break;
    }
  }
  return CreateCard(std::move(data), local, spawn);
}

CardBase* MainGame::CreateCard(std::shared_ptr<CardData> data, wf::Vec2 localPos, bool spawn) {
  wf::GameObject* parent = cardContainer != nullptr ? cardContainer->GetGameObject() : GetGameObject();
  wf::GameObject* object = cardPool.Get(parent);
  if (object == nullptr) object = wf::TemplateRegistry::Instance().Build(cardPfb, parent);
  if (object == nullptr) throw std::logic_error("The card template " + cardPfb + " is not registered");
  CardBase* card = object->GetComponent<CardBase>();
  card->Init(std::move(data));
  SetCardTranform(card, localPos, spawn);
  return card;
}

void MainGame::SetCardTranform(CardBase* card, wf::Vec2 pos, bool spawn) {
  card->ListenToTime();
  wf::Transform* transform = card->GetTransform();
  if (wf::RectTransform* rect = card->GetRectTransform()) rect->SetSize(cardSize);
  transform->SetLocalScale({cardScale, cardScale, cardScale});
  transform->SetLocalPosition({pos, 0.0f});
  card->scale = cardScale;
  if (!spawn) {
    RegisterCard(card);
    return;
  }

  PlayEffect(SoundPath::Card2);
  if (auto* animator = card->GetGameObject()->GetComponent<wf::Animator>()) animator->SetTrigger("flip");
  if (card->draggable != nullptr) card->draggable->disable = true;
  const wf::Vec2 target = card->LimitPosition(GetRandomPos(pos), 0);
  const wf::ObjectRef<CardBase> flying = card;
  card->SetFlight(transform);
  wf::Tween::To(
      transform, [flying] { return flying ? flying->GetTransform()->GetLocalPosition() : wf::Vec3{}; },
      [flying](wf::Vec3 p) {
        if (CardBase* c = flying.Get()) c->GetTransform()->SetLocalPosition(p);
      },
      wf::Vec3{target, 0.0f}, kSpawnSeconds)
      .SetEase(wf::Ease::OutQuad)
      .OnComplete([flying] {
        CardBase* landed = flying.Get();
        if (landed == nullptr || MainGame::Instance == nullptr) return;
        landed->SetFlight(nullptr);
        MainGame::Instance->RegisterCard(landed);
        if (landed->draggable != nullptr) landed->draggable->disable = false;
        CardDraggable::Stacked(landed);
      });
}

void MainGame::RegisterCard(CardBase* card) {
  if (std::find(allCards.begin(), allCards.end(), card) == allCards.end()) allCards.push_back(card);
}

void MainGame::UnregisterCard(CardBase* card) { std::erase(allCards, card); }

wf::Vec2 MainGame::LimitCardPosition(wf::Vec2 p, float spacing, int childCount) const {
  const wf::Vec2 area = cardContainer != nullptr ? cardContainer->GetSize() : wf::Vec2{};
  const float c = cardScale;
  const float xLimit = area.x / 2.0f - c * cardSize.x / 2.0f;
  const float yHigh = area.y / 2.0f - c * cardSize.y / 2.0f;
  const float yLow = static_cast<float>(childCount) * spacing * c + c * cardSize.y / 2.0f - area.y / 2.0f;
  return {std::clamp(p.x, -xLimit, xLimit), std::max(std::min(p.y, yHigh), yLow)};
}

wf::Vec2 MainGame::GetRandomPos(wf::Vec2 source) const {
  const wf::Vec2 size = cardSize * cardScale;
  const wf::Rect from{source.x - size.x / 2.0f, source.y - size.y / 2.0f, size.x, size.y};
  while (true) {
    const wf::Vec2 point = GetRandomPointInCircle(source, cardScale * kSpawnRadius, 180.0f, 360.0f);
    const wf::Rect to{point.x - size.x / 2.0f, point.y - size.y / 2.0f, size.x, size.y};
    if (!from.Overlaps(to)) return point;
  }
}

wf::Vec2 MainGame::GetRandomPointInCircle(wf::Vec2 center, float radius, float minAngle, float maxAngle) {
  if (minAngle >= maxAngle || minAngle < 0.0f || maxAngle > 360.0f) {
    throw std::invalid_argument("无效的角度范围，请确保0 ≤ 最小角度 < 最大角度 ≤ 360");
  }
  const float u = wf::Random::Value();
  const float v = wf::Random::Value();
  const float r = std::sqrt(u) * radius;
  const double angle = static_cast<double>(minAngle + (maxAngle - minAngle) * v) * std::numbers::pi / 180.0;
  return {center.x + r * static_cast<float>(std::cos(angle)), center.y + r * static_cast<float>(std::sin(angle))};
}

int MainGame::MaxStackedCards() const {
  const float area = cardContainer != nullptr ? cardContainer->GetSize().y : 0.0f;
  return TruncToInt(std::floor((area - cardSize.y * cardScale) / (kHeightUnit * cardScale))) - 1;
}

bool MainGame::CanStacked(const CardBase* upCard, CardBase* downCard, CardBase*& realCard) const {
  realCard = downCard->TopCard();
  if (upCard == downCard) return false;
  if (downCard->ChildCount() + upCard->ChildCount() > MaxStackedCards()) return false;

  const auto top = static_cast<CardType>(realCard->cData->type);
  const auto placedOnWork = [top] {
    return top == CardType::Player || top == CardType::Material || top == CardType::Action || top == CardType::Event ||
           top == CardType::Consumable;
  };
  switch (static_cast<CardType>(upCard->cData->type)) {
    case CardType::Player:
      return true;
    case CardType::Material:
      return placedOnWork() || (top == CardType::Enemy && realCard->cData->id == 92 && upCard->cData->id == 90);
    case CardType::Enemy:
      return top == CardType::Enemy;
    case CardType::Consumable:
      return placedOnWork() || top == CardType::Businessman;
    case CardType::Skill: {
      if (top == CardType::Skill) return true;
      const CharacterData* character = realCard->GetCharacterData();
      return top == CardType::Player && character != nullptr && character->isMain;
    }
    case CardType::Chest:
      return top == CardType::Chest;
    default:
      return false;
  }
}

void MainGame::DisplayCardCanStacked(CardBase* card) {
  for (CardBase* root : allCards) {
    if (root == card) continue;
    CardBase* top = nullptr;
    if (!CanStacked(card, root, top)) continue;
    top->DisplayCardFrame();
    top->ListenForHideFrame();
  }
}

std::vector<CardBase*> MainGame::GetNearbyCards(const CardBase* card) const {
  std::vector<CardBase*> nearby;
  const wf::Rect rect = card->WorldRect();
  for (CardBase* root : allCards) {
    if (root == card) continue;
    if (root->draggable != nullptr && root->draggable->isDragging) continue;
    if (rect.Overlaps(root->WorldRect())) nearby.push_back(root);
  }
  return nearby;
}

void MainGame::ApplyRepulsionForces(CardBase* card) {
  const std::vector<CardBase*> nearby = GetNearbyCards(card);
  std::optional<wf::Rect> last;
  if (!nearby.empty()) last = nearby.back()->WorldRect();
  Repel(card, card->WorldRect(), last);
}

void MainGame::Repel(CardBase* card, const wf::Rect& rect, const std::optional<wf::Rect>& lastOverlapping) {
  if (lastOverlapping) {
    const wf::Vec2 d = rect.Min() - lastOverlapping->Min();
    const float length = d.Length();
    card->velocity = length > 1e-5f ? d / length : wf::Vec2{};
  }
  const wf::Vec2 position = card->LocalPosition();
  const wf::Vec2 back = card->LimitPosition(position, card->ChildCount()) - position;
  const float length = back.Length();
  if (length > 1e-5f) card->velocity += back / length;
}
