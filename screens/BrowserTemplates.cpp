/*
 * Builds the object trees of four card screens in code and registers their builder functions by
 * name. A builder puts the view component on a new root, hangs the widgets on a themed dialog and
 * stores in the view the pointers it will fill later. Texts and cards are therefore mostly blank
 * here: the view writes them when it opens. Book pages, page buttons and shop shelves come from
 * shared helpers, so a change there shows on more than one screen.
 */
#include "screens/BrowserTemplates.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "presentation/UITheme.h"
#include "screens/CardDetail.h"
#include "screens/CardGuide.h"
#include "screens/CardManual.h"
#include "screens/Card_UI.h"
#include "screens/OptionButtonGroup.h"
#include "screens/ScreenWidgets.h"
#include "screens/SelectCard.h"

namespace {

using W = ScreenWidgets;

constexpr wf::Vec2 kDetailPanel{1060.0f, 620.0f};
constexpr wf::Vec2 kBookPanel{1600.0f, 900.0f};
constexpr wf::Vec2 kShopPanel{1120.0f, 780.0f};
// CardDetail::Init walks the slots that exist, so a card with more sets than this shows only the
// first five.
constexpr int kFetterSlots = 5;

// One half of a book: a sunken page holding a grid of card pictures.
wf::GameObject* BookHalf(wf::GameObject* box, const std::string& name, float x, wf::Vec2 page, int columns,
                         wf::Vec2 spacing) {
  wf::GameObject* sheet = UITheme::Rounded(box, name + "Page", {x, -20.0f}, page, UITheme::Well, 22)->GetGameObject();
  // The grid is 40 units smaller than the page each way, which leaves a margin of 20 on every
  // side: a 640 by 620 page holds a 600 by 580 grid.
  wf::GameObject* content = UITheme::Node(sheet, name, {0.0f, 0.0f}, page - wf::Vec2(40.0f, 40.0f));
  auto* grid = content->AddComponent<wf::GridLayoutGroup>();
  grid->cellSize = W::kCardSize;
  grid->spacing = spacing;
  grid->constraint = wf::GridConstraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->childAlignment = wf::ChildAlignment::MiddleCenter;
  // Callers keep the inner node, not the page, because only children of this node are arranged by
  // the grid.
  return content;
}

// The page buttons on both sides of the book and the page number under it.
template <class Book>
wf::Text* PageControls(wf::GameObject* box, Book* book) {
  // The click handlers hold the book through an ObjectRef and test it before use, so a click that
  // finds no book does nothing.
  const wf::ObjectRef<Book> self = book;
  // 1600 * 0.5 - 20 = 780, so a button 96 wide spans 732 to 828 and straddles the panel's edge at
  // 800.
  const float x = kBookPanel.x * 0.5f - 20.0f;
  wf::Button* previous = UITheme::RoundButton(box, "Previous", {-x, -20.0f}, 96.0f, "UI/Icon_Back.png");
  wf::Button* next = UITheme::RoundButton(box, "Next", {x, -20.0f}, 96.0f, "UI/Icon_Play.png");
  // Book must offer FlipThePage(int): 0 goes back a page, 1 goes forward.
  previous->onClick.Subscribe([self] {
    if (Book* target = self.Get()) target->FlipThePage(0);
  });
  next->onClick.Subscribe([self] {
    if (Book* target = self.Get()) target->FlipThePage(1);
  });
  wf::GameObject* pill = UITheme::Rounded(box, "Page", {0.0f, -kBookPanel.y * 0.5f + 40.0f}, {140.0f, 48.0f},
                                          UITheme::Backdrop.WithAlpha(0.85f), 22)
                             ->GetGameObject();
  wf::Text* label = UITheme::Label(pill, "Number", "", {0.0f, 1.0f}, {130.0f, 44.0f}, 28.0f, UITheme::Gold);
  label->SetFontStyle(wf::FontStyle::Bold);
  // Returned empty; the view writes the page number into it whenever it draws a page.
  return label;
}

wf::GameObject* BuildCardDetail(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "CardDetail");
  CardDetail* view = root->AddComponent<CardDetail>();
  view->viewName = View::CardDetail;
  // This screen has no written title: the ribbon's label stays local and serves only as the parent
  // of an icon.
  wf::Text* title = nullptr;
  wf::GameObject* box = UITheme::Dialog(root, kDetailPanel, title);
  W::Picture(title->GetGameObject(), "Info", {0.0f, 0.0f}, {48.0f, 48.0f}, "UI/Icon_Info.png", UITheme::Gold);

  wf::GameObject* stage = UITheme::Rounded(box, "Stage", {-300.0f, -10.0f}, {330.0f, 430.0f}, UITheme::Well, 22)
                              ->GetGameObject();
  wf::GameObject* card = W::BuildCardUI(stage);
  // The scale enlarges the finished card as a whole, so its inner layout stays the one BuildCardUI
  // made.
  card->GetTransform()->SetLocalScale({1.6f, 1.6f, 1.0f});
  // CardDetail::Init uses this pointer, and the text and icon pointers set below, without a null
  // test, so all of them must be filled here.
  view->card_UI = card->GetComponent<Card_UI>();

  wf::GameObject* page = UITheme::Rounded(box, "Text", {170.0f, 40.0f}, {560.0f, 330.0f}, UITheme::Well, 18)
                             ->GetGameObject();
  view->description = UITheme::Label(page, "Description", "", {0.0f, 0.0f}, {510.0f, 290.0f}, 30.0f, UITheme::Body,
                                     wf::HorizontalAlignment::Left);
  // Label centres its text vertically; a description of varying length has to start at the top of
  // the page instead.
  view->description->SetAlignment(wf::HorizontalAlignment::Left, wf::VerticalAlignment::Top);
  view->description->SetLineSpacing(8.0f);
  W::HoldableLinks(view->description);

  // The heading and the icon row are kept as separate view members because CardDetail::Init hides
  // both for cards that are not materials.
  view->fetterPoolTx = UITheme::Label(box, "SetsTitle", "", {170.0f, -165.0f}, {560.0f, 40.0f}, 28.0f, UITheme::Gold,
                                      wf::HorizontalAlignment::Left);
  view->fetterPoolTx->SetFontStyle(wf::FontStyle::Bold);
  view->fetterIcons = UITheme::Node(box, "FetterIcons", {170.0f, -232.0f}, {560.0f, 84.0f});
  for (int i = 0; i < kFetterSlots; ++i) {
    // Slots sit 96 apart from -240 to 144. The first, 80 wide, begins at -280, the left end of the
    // 560-wide row, so a short set list stays left-aligned under the heading.
    W::FetterSlot(view->fetterIcons, "Fetter" + std::to_string(i), {-240.0f + 96.0f * static_cast<float>(i), 0.0f}, 80.0f);
  }
  // The cast makes the object's type match the class of the method pointer, since Close is taken
  // from PopUpView.
  W::OnClick(UITheme::CloseButton(box, kDetailPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

wf::GameObject* BuildCardGuide(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "CardGuide");
  CardGuide* view = root->AddComponent<CardGuide>();
  view->viewName = View::CardGuide;
  // Unlike the other three screens, the ribbon's label goes into the view, because
  // CardGuide::DrawText writes a title there.
  wf::GameObject* box = UITheme::Dialog(root, kBookPanel, view->title);

  // The captions start without their final text; CardGuide::DrawText fills tabTexts from the
  // language table.
  OptionButtonGroup* tabs = W::Tabs(box, {0.0f, kBookPanel.y * 0.5f - 100.0f}, 220.0f, 3, view->tabTexts);
  const wf::ObjectRef<CardGuide> self = view;
  // The tab group reports two things separately: which tab was chosen, and which colour a tab
  // should now have. The view handles both.
  tabs->ReplaceIdxEvent.Subscribe([self](int idx) {
    if (CardGuide* guide = self.Get()) guide->ReplaceView(idx);
  });
  tabs->ReplaceColorEvent.Subscribe([self](wf::GameObject* tab, wf::Color color) {
    if (CardGuide* guide = self.Get()) guide->ReplaceColor(tab, color);
  });

  // Centred at y -20, a page 620 high ends at 290, which leaves room for the tab row centred at
  // 350. The manual has no tabs, so its pages can be 720 high.
  const wf::Vec2 page{640.0f, 620.0f};
  // Pages 640 wide centred at -350 and 350 leave a gap of 60 between their inner edges.
  view->leftContent = BookHalf(box, "Left", -350.0f, page, 2, {90.0f, 60.0f});
  view->rightContent = BookHalf(box, "Right", 350.0f, page, 2, {90.0f, 60.0f});
  view->pageTx = PageControls(box, view);
  W::OnClick(UITheme::CloseButton(box, kBookPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

wf::GameObject* BuildCardManual(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "CardManual");
  CardManual* view = root->AddComponent<CardManual>();
  view->viewName = View::CardManual;
  wf::Text* title = nullptr;
  wf::GameObject* box = UITheme::Dialog(root, kBookPanel, title);
  W::Picture(title->GetGameObject(), "Cards", {0.0f, 0.0f}, {54.0f, 54.0f}, "UI/Icon_Cards.png", UITheme::Gold);

  const wf::Vec2 page{640.0f, 720.0f};
  // Three columns must fit the same page width that holds two in the guide, hence the narrower
  // gaps.
  view->leftContent = BookHalf(box, "Left", -350.0f, page, 3, {30.0f, 22.0f});
  view->rightContent = BookHalf(box, "Right", 350.0f, page, 3, {30.0f, 22.0f});
  view->pageTx = PageControls(box, view);
  W::OnClick(UITheme::CloseButton(box, kBookPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

// A shelf of the shop: a sunken row holding up to four goods side by side.
wf::GameObject* Shelf(wf::GameObject* box, const std::string& name, float y) {
  wf::GameObject* shelf = UITheme::Rounded(box, name + "Shelf", {0.0f, y}, {940.0f, 270.0f}, UITheme::Well, 22)->GetGameObject();
  wf::Image* lip = UITheme::Rounded(shelf, "Lip", {0.0f, -120.0f}, {900.0f, 4.0f}, UITheme::DeepGold, 2);
  lip->color.a = 0.6f;
  // The row is raised by 12 to keep the goods clear of the gold lip near the shelf's bottom edge.
  wf::GameObject* content = UITheme::Node(shelf, name, {0.0f, 12.0f}, {900.0f, W::kCardSize.y});
  auto* row = content->AddComponent<wf::HorizontalLayoutGroup>();
  row->spacing = 64.0f;
  row->childAlignment = wf::ChildAlignment::MiddleCenter;
  // The layout group only places the goods; with both controls off they keep their own width and
  // height.
  row->childControlWidth = false;
  row->childControlHeight = false;
  return content;
}

wf::GameObject* BuildSelectCard(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "SelectCard");
  SelectCard* view = root->AddComponent<SelectCard>();
  view->viewName = View::SelectCard;
  wf::Text* title = nullptr;
  wf::GameObject* box = UITheme::Dialog(root, kShopPanel, title);
  W::Picture(title->GetGameObject(), "Shop", {0.0f, 0.0f}, {54.0f, 54.0f}, "UI/Icon_Shop.png", UITheme::Gold);
  // At 270 high the shelves cover 55 to 325 and -245 to 25. The button below reaches up to -272,
  // so moving either shelf means checking these gaps.
  view->upContent = Shelf(box, "Up", 190.0f);
  view->downContent = Shelf(box, "Down", -110.0f);

  wf::Button* restock = UITheme::MakeButton(box, "Refresh", {0.0f, -kShopPanel.y * 0.5f + 70.0f}, {300.0f, 96.0f},
                                            UITheme::Gold, UITheme::Ink);
  UITheme::UseSprite(restock->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonGold.png");
  // This lookup depends on the name "Caption" that MakeButton gives its label.
  view->refreshTx = restock->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
  // Wrapping lets a long caption use two lines, and the negative spacing draws them together to
  // fit the button's height.
  view->refreshTx->SetWrapping(true);
  view->refreshTx->SetLineSpacing(-4.0f);
  W::Picture(restock->GetGameObject(), "Icon", {-110.0f, 0.0f}, {44.0f, 44.0f}, "UI/Icon_Reroll.png", UITheme::Ink);
  W::OnClick(restock, view, &SelectCard::RefreshGoods);
  W::OnClick(UITheme::CloseButton(box, kShopPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

}  // namespace

// Only function addresses are handed over, so no screen is built at this point.
void BrowserTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kCardDetail), &BuildCardDetail);
  registry.Register(std::string(kCardGuide), &BuildCardGuide);
  registry.Register(std::string(kCardManual), &BuildCardManual);
  registry.Register(std::string(kSelectCard), &BuildSelectCard);
}
