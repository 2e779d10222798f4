// The shop's goods picker over the game's own content, with goods set to measure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/BusinessData.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "presentation/AffixDes.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"
#include "screens/Card_UI.h"
#include "screens/SelectCard.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

constexpr int kMerchant = 139;
constexpr int kHero = 16;
constexpr int kSword = 42;

// Plays the picker with a shop the test can edit. OpenShop fills shop and records choices in
// chosen; a test then changes shop->goods or refreshCount and has to call DisplayView or DrawText,
// since the picker was already drawn when it opened.
class SelectCardTest : public ScreenFixture {
 protected:
  SelectCardTest() { shippedContent = true; }

  SelectCard* OpenShop() {
    // Each call makes a new shop, but chosen is not cleared, so choices from two openings within
    // one test add up.
    shop = std::make_shared<BusinessData>(kMerchant, 0, nullptr);
    // Stored as std::function<void(int)> first, because std::any would otherwise hold the lambda's
    // own closure type.
    std::function<void(int)> choose = [this](int index) { chosen.push_back(index); };
    ui->CreatePopupView(View::SelectCard, {choose, shop});
    return Open<SelectCard>(View::SelectCard);
  }
  // The picture of goods index i.
  Card_UI* Goods(SelectCard* picker, int i) const {
    // cDic leads from picture to index, so the way back is a search. Look the picture up after
    // DisplayView, as the tests do, since redrawing may hand out different pictures.
    for (const auto& [card, index] : picker->cDic) {
      if (index == i) return card;
    }
    return nullptr;
  }
  const std::string Mana() const { return GameLabel::ConvertUrlLabel(UrlLabel::Mana); }

  std::shared_ptr<BusinessData> shop;
  std::vector<int> chosen;
  PointerEventData pointer;
};

TEST_F(SelectCardTest, GoodsFillTwoRowsWithTheirPrices) {
  SelectCard* picker = OpenShop();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(shop->goods.size(), 8u);
  EXPECT_EQ(picker->upContent->GetChildCount(), 4);
  EXPECT_EQ(picker->downContent->GetChildCount(), 4);
  // Indices 0 to 3 fill the upper row and 4 to 7 the lower one, so index 5 is the second picture
  // of the lower row.
  Card_UI* fifth = Goods(picker, 5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->GetGameObject()->GetParent(), picker->downContent);
  EXPECT_EQ(fifth->otherInfo->GetText(), std::to_string(shop->goods[5].price) + Mana());

  // One click reports the index to the callback and closes the picker.
  fifth->OnPointerClick(pointer);
  EXPECT_EQ(chosen, std::vector<int>{5});
  EXPECT_EQ(OpenView(View::SelectCard), nullptr);
  EXPECT_EQ(picker->upContent->GetChildCount(), 0) << "closing put the pictures back";
}

TEST_F(SelectCardTest, PaidRestockRaisesTheDebtAndThePrice) {
  SelectCard* picker = OpenShop();
  // The restock price is refreshCount plus one: a count of 2 costs 3. RefreshGoods adds that 3 to
  // the debt and raises the count, so the next price is 4.
  shop->refreshCount = 2;
  picker->DrawText();
  const std::string caption = root->languageManager->GetLanguageText().common.at(8);
  EXPECT_EQ(picker->refreshTx->GetText(), "3" + Mana() + "\n" + caption);
  const int debt = shop->debt;
  // An index that no click produced: finding 6 in chosen shows that the callback was given
  // currIdx. Unlike a choice, a restock leaves the picker open.
  shop->currIdx = 6;
  picker->RefreshGoods();
  EXPECT_EQ(shop->debt, debt + 3);
  EXPECT_EQ(picker->refreshTx->GetText(), "4" + Mana() + "\n" + caption);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"商品已刷新，当前欠款 " + std::to_string(debt + 3) + Mana()});
  EXPECT_EQ(chosen, std::vector<int>{6}) << "the shop card redraws the goods at its index";
  EXPECT_NE(OpenView(View::SelectCard), nullptr);
}

TEST_F(SelectCardTest, SoldOutGoodsShowTheirPriceAndIgnoreThePointer) {
  SelectCard* picker = OpenShop();
  shop->goods[2].amount = 0;
  picker->DisplayView();
  Card_UI* soldOut = Goods(picker, 2);
  EXPECT_FALSE(soldOut->Content()->IsActiveSelf());
  EXPECT_TRUE(soldOut->otherSign->IsActiveSelf());
  // The whole press sequence is played, so neither the hold nor the click may react to sold out
  // goods.
  soldOut->OnPointerDown(pointer);
  soldOut->OnPointerUp(pointer);
  soldOut->OnPointerClick(pointer);
  EXPECT_TRUE(chosen.empty());
  EXPECT_NE(OpenView(View::SelectCard), nullptr);
  // The neighbour at index 3 still shows its content, so the change is limited to the sold out
  // picture.
  EXPECT_TRUE(Goods(picker, 3)->Content()->IsActiveSelf());
}

TEST_F(SelectCardTest, HoldingACharacterForASecondOpensItsSheet) {
  SelectCard* picker = OpenShop();
  shop->goods[0] = CardGoods(kHero, 1, 0, 5);
  picker->DisplayView();
  Card_UI* hero = Goods(picker, 0);

  hero->OnPointerDown(pointer);
  // Held for half a second, then released and left for another second. If the release did not stop
  // the count, the sheet would be open after these 1.5 seconds.
  AdvanceSeconds(0.5f);
  hero->OnPointerUp(pointer);
  AdvanceSeconds(1.0f);
  EXPECT_EQ(OpenView(View::CharDetail), nullptr) << "released before the second was up";
  hero->OnPointerClick(pointer);
  EXPECT_EQ(chosen, std::vector<int>{0});

  // The click above chose the hero and closed the picker, so the long hold needs a newly opened
  // shop.
  picker = OpenShop();
  shop->goods[0] = CardGoods(kHero, 1, 0, 5);
  picker->DisplayView();
  Goods(picker, 0)->OnPointerDown(pointer);
  // Slightly more than the one second needed, so the hold has run out whichever frame it ends on.
  AdvanceSeconds(1.05f);
  auto* sheet = Open<CharDetail>(View::CharDetail);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->characterData->id, kHero);
  EXPECT_EQ(sheet->characterData->lv, CharacterData(kHero).lv) << "a character in its starting state";
}

TEST_F(SelectCardTest, PressingEquipmentShowsItsBonusAtTheGoodsQuality) {
  SelectCard* picker = OpenShop();
  shop->goods[1] = CardGoods(kSword, 1, 3, 9);
  picker->DisplayView();
  Card_UI* sword = Goods(picker, 1);
  sword->OnPointerDown(pointer);
  ASSERT_NE(picker->affixDes, nullptr);
  const Card& card = GameManager::Config().cards.at(kSword);
  // The expected text is built from the configuration with the same quality, 3, as the goods
  // above, so the test survives changed card values.
  const AffixValue affix = EquipmentData::ConvertRealValues(card.values, 3);
  EXPECT_EQ(picker->affixDes->GetComponent<AffixDes>()->label->GetText(),
            UIManager::AffixDesText(root->GetAffixDes(affix.id, affix.values)));
  // The tooltip lives from press to release; the release also has to clear the picker's pointer,
  // or it would refer to a tooltip back in the pool.
  sword->OnPointerUp(pointer);
  EXPECT_EQ(picker->affixDes, nullptr);
  EXPECT_FALSE(ui->affixDesPool.Size() == 0) << "the tooltip went back to its pool";
}

}  // namespace
}  // namespace wf::test
