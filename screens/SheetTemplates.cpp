/*
 * Builds the node trees of two sheets and their rows, and registers each builder under a string
 * key. A builder creates nodes under the given parent, adds the component that will run them,
 * stores the created widgets in its fields, subscribes its handlers and returns the root. Texts
 * and pictures mostly start empty, to be filled once the object exists. The sheets do not build
 * rows themselves: they keep the row templates' keys as strings, together with the list contents
 * to use as parents. Handlers hold an ObjectRef to their component and do nothing once it yields
 * null.
 */
#include "screens/SheetTemplates.h"

#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/RectMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "presentation/UITheme.h"
#include "screens/CharDetail.h"
#include "screens/DebugDetail.h"
#include "screens/EquipmentBoard.h"
#include "screens/FetterGroup.h"
#include "screens/FetterIcon.h"
#include "screens/InfiniteScroll.h"
#include "screens/OptionButtonGroup.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenWidgets.h"
#include "screens/SkillBoard.h"

namespace {

using W = ScreenWidgets;

// Positions are measured from the parent's centre, so this panel runs from -820 to 820 across and
// from -460 to 460 upward.
constexpr wf::Vec2 kSheetPanel{1640.0f, 920.0f};
constexpr wf::Vec2 kPage{1100.0f, 700.0f};
// Also the cell size of the stats grid: two cells and the 16 gap take 1056 of the 1068 that the
// page leaves inside its padding. A wider row would no longer fit twice.
constexpr wf::Vec2 kStatRow{520.0f, 70.0f};
// Has to stay within the page width less the column's padding: 1100 - 24 = 1076.
constexpr wf::Vec2 kSkillRow{1040.0f, 128.0f};
// The equipment list on the character sheet is 730 wide, 706 inside its padding, so this width has
// only 6 units to spare.
constexpr wf::Vec2 kEquipmentRow{700.0f, 150.0f};
// The width of the sets list, and through it that of the equipment list beside it, is derived from
// this width.
constexpr wf::Vec2 kFetterRow{320.0f, 96.0f};
constexpr int kFetterSlots = 5;
constexpr int kPips = 12;
// Cell of the passive grids on both sheets: the 1100 page has room for two across, the 1560 page
// of the debug sheet for three (3 * 390 + 2 * 16 = 1202).
constexpr wf::Vec2 kPassiveSize{390.0f, 470.0f};

// A scrolling list: the sunken viewport, masked, and its content growing downward from the top.
// grid: a grid of cells of this size, else one column.
wf::GameObject* ScrollList(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                           wf::ScrollRect*& scroll, std::optional<wf::Vec2> cell = std::nullopt) {
  wf::Image* view = UITheme::Rounded(parent, name, centre, size, UITheme::Well, 18);
  // Lets the viewport itself catch the pointer in the gaps between rows, not just on them.
  view->raycastTarget = true;
  view->GetGameObject()->AddComponent<wf::RectMask>();
  // Handed back through the reference, so a caller that reuses one variable holds the scroller of
  // the list it made last.
  scroll = view->GetGameObject()->AddComponent<wf::ScrollRect>();
  // Placed on the viewport's top edge, for example y = 350 for a height of 700. The height of 100
  // is only a start value, as the fitter below sets the real one.
  wf::GameObject* content = UITheme::Node(view->GetGameObject(), "Content", {0.0f, size.y * 0.5f}, {size.x, 100.0f});
  // With the pivot on the top edge, added height extends downward and the first row stays at the
  // top.
  content->GetRectTransform()->SetPivot({0.5f, 1.0f});
  if (cell) {
    auto* grid = content->AddComponent<wf::GridLayoutGroup>();
    // The grid sizes its children to this cell, whatever size their own template gave them.
    grid->cellSize = *cell;
    grid->spacing = {16.0f, 14.0f};
    grid->padding = {16, 16, 16, 16};
    grid->childAlignment = wf::ChildAlignment::UpperCenter;
  } else {
    auto* column = content->AddComponent<wf::VerticalLayoutGroup>();
    column->padding = {12, 12, 12, 12};
    column->spacing = 10.0f;
    column->childAlignment = wf::ChildAlignment::UpperCenter;
  }
  // Takes the height from the layout group's preferred height, so the scroll range follows the
  // number of rows.
  content->AddComponent<wf::ContentSizeFitter>()->verticalFit = wf::FitMode::PreferredSize;
  scroll->content = content->GetRectTransform();
  // The content is returned rather than the viewport, because rows must be parented under the
  // layout group.
  return content;
}

// Adds no component and stores no pointers, so whoever fills the row has to reach Icon, Name and
// Value through the node tree.
wf::GameObject* BuildStatRow(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "StatRow", {0.0f, 0.0f}, kStatRow);
  wf::GameObject* content = UITheme::Rounded(root, "Content", {0.0f, 0.0f}, kStatRow, UITheme::Panel, 14)->GetGameObject();
  const float left = -kStatRow.x * 0.5f;
  // Clear until a picture is set, since an image without a sprite would draw as a plain block.
  W::Slot(content, "Icon", {left + 40.0f, 0.0f}, {46.0f, 46.0f})->color = wf::Color::Clear();
  UITheme::Label(content, "Name", "", {left + 80.0f + 150.0f, 0.0f}, {300.0f, 56.0f}, 28.0f, UITheme::Body,
                 wf::HorizontalAlignment::Left);
  // Centred at 160, its box runs from 75 to 245, while the name's runs from -180 to 120. The boxes
  // overlap a little, and the opposite alignments keep short texts apart.
  wf::Text* value = UITheme::Label(content, "Value", "", {-left - 100.0f, 0.0f}, {170.0f, 56.0f}, 30.0f, UITheme::Gold,
                                   wf::HorizontalAlignment::Right);
  value->SetFontStyle(wf::FontStyle::Bold);
  return root;
}

// A small square button with an icon, for a row's own controls.
wf::Button* RowButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, std::string_view icon,
                      wf::Color face) {
  wf::Image* plate = UITheme::Rounded(parent, name, centre, {64.0f, 64.0f}, face, 14);
  // The button sits on this object and needs a graphic that the pointer can hit.
  plate->raycastTarget = true;
  UITheme::DropShadow(plate->GetGameObject(), {0.0f, -4.0f}, 0.4f);
  W::Picture(plate->GetGameObject(), "Icon", {0.0f, 0.0f}, {38.0f, 38.0f}, icon, UITheme::Cream);
  return plate->GetGameObject()->AddComponent<wf::Button>();
}

// The frame itself is the root and carries the SkillBoard component, so a press on the row's
// surface reaches the component's pointer handlers directly.
wf::GameObject* BuildSkillBoard(wf::GameObject* parent) {
  wf::Image* frame = UITheme::FramedPanel(parent, "SkillBoard", {0.0f, 0.0f}, kSkillRow, UITheme::PanelEdge, UITheme::Panel,
                                          18, 2.0f);
  // Without this the frame would not receive the press that opens the description tooltip.
  frame->raycastTarget = true;
  wf::GameObject* root = frame->GetGameObject();
  SkillBoard* row = root->AddComponent<SkillBoard>();
  const float left = -kSkillRow.x * 0.5f;
  UITheme::Rounded(root, "IconPlate", {left + 70.0f, 0.0f}, {104.0f, 104.0f}, UITheme::Well, 16);
  row->icon = W::Slot(root, "Icon", {left + 70.0f, 0.0f}, {92.0f, 92.0f});
  row->icon->color = wf::Color::Clear();
  row->skillName = UITheme::Label(root, "Name", "", {left + 150.0f + 220.0f, 22.0f}, {440.0f, 50.0f}, 32.0f,
                                  UITheme::Cream, wf::HorizontalAlignment::Left);
  row->skillName->SetFontStyle(wf::FontStyle::Bold);
  // Centred at -170 and 400 wide, the bar ends at 30, and the experience text starts 10 units
  // further right, at 40.
  row->expSlider = W::MakeSlider(root, "Exp", {left + 150.0f + 200.0f, -26.0f}, 400.0f);
  // A bar only: the press goes to the row.
  row->expSlider->GetGameObject()->GetComponent<wf::Image>()->raycastTarget = false;
  // The slider shows progress and is not meant to be dragged, so its grip is switched off.
  row->expSlider->GetGameObject()->FindChild("Handle")->SetActive(false);
  row->expText = UITheme::Label(root, "ExpText", "", {left + 640.0f, -26.0f}, {160.0f, 40.0f}, 24.0f, UITheme::Muted,
                                wf::HorizontalAlignment::Left);
  row->toggle = W::MakeToggle(root, "Toggle", {-left - 170.0f, 0.0f}, 64.0f);
  // The handler captures this reference instead of the raw pointer, so a change event that arrives
  // after the row is destroyed is ignored.
  const wf::ObjectRef<SkillBoard> self = row;
  row->toggle->onValueChanged.Subscribe([self](bool on) {
    if (SkillBoard* target = self.Get()) target->EnableSkill(on);
  });
  wf::Button* remove = RowButton(root, "Delete", {-left - 70.0f, 0.0f}, "UI/Icon_Close.png", wf::Color::FromRgb(0x8a3a3a));
  // Kept as a game object because SkillBoard::Init shows or hides the whole button with SetActive.
  row->deleteBt = remove->GetGameObject();
  W::OnClick(remove, row, &SkillBoard::RemoveSkill);
  return root;
}

// Unlike the skill row, the component sits on a bare root and the visible parts hang under
// Content. Content can therefore be switched off while the root keeps its size and its place in
// the list.
wf::GameObject* BuildEquipmentBoard(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "EquipmentBoard", {0.0f, 0.0f}, kEquipmentRow);
  EquipmentBoard* row = root->AddComponent<EquipmentBoard>();
  wf::Image* frame = UITheme::FramedPanel(root, "Content", {0.0f, 0.0f}, kEquipmentRow, UITheme::PanelEdge,
                                          UITheme::Panel, 18, 2.0f);
  wf::GameObject* content = frame->GetGameObject();
  const float left = -kEquipmentRow.x * 0.5f;
  // The inner plate covers all but a rim 5 units wide (124 against 114). White is neutral under
  // tinting, so colouring iconFrame gives the picture a coloured border.
  row->iconFrame = UITheme::Rounded(content, "IconFrame", {left + 76.0f, 0.0f}, {124.0f, 124.0f}, wf::Color::White(), 18);
  UITheme::Rounded(row->iconFrame->GetGameObject(), "Inner", {0.0f, 0.0f}, {114.0f, 114.0f}, UITheme::Well, 14);
  row->icon = W::Slot(row->iconFrame->GetGameObject(), "Icon", {0.0f, 0.0f}, {100.0f, 100.0f});
  row->icon->color = wf::Color::Clear();
  row->itemName = UITheme::Label(content, "Name", "", {left + 150.0f + 160.0f, 44.0f}, {320.0f, 44.0f}, 30.0f,
                                 UITheme::Cream, wf::HorizontalAlignment::Left);
  row->itemName->SetFontStyle(wf::FontStyle::Bold);
  // Keeps a long name on one line, as the affix text begins right below it.
  row->itemName->SetWrapping(false);
  row->itemAffixDes = UITheme::Label(content, "Affix", "", {left + 150.0f + 180.0f, 2.0f}, {360.0f, 40.0f}, 24.0f,
                                     UITheme::Body, wf::HorizontalAlignment::Left);
  W::HoldableLinks(row->itemAffixDes);
  row->fetterParent = UITheme::Node(content, "Fetters", {left + 150.0f + 150.0f, -44.0f}, {300.0f, 52.0f});
  for (int i = 0; i < kFetterSlots; ++i) {
    // The centres run from -124 to 124 in steps of 62. With slots 52 wide this leaves gaps of 10,
    // and the outer edges at -150 and 150 fill the parent's 300 exactly. Changing the slot count
    // means reworking these numbers.
    W::FetterSlot(row->fetterParent, "Fetter" + std::to_string(i), {-124.0f + 62.0f * static_cast<float>(i), 0.0f}, 52.0f);
  }
  row->toggle = W::MakeToggle(content, "Toggle", {-left - 200.0f, 30.0f}, 60.0f);
  const wf::ObjectRef<EquipmentBoard> self = row;
  row->toggle->onValueChanged.Subscribe([self](bool on) {
    if (EquipmentBoard* target = self.Get()) target->EnableEquipment(on);
  });
  wf::Button* remove = RowButton(content, "Remove", {-left - 60.0f, 30.0f}, "UI/Icon_Close.png", wf::Color::FromRgb(0x8a3a3a));
  row->removeButton = remove->GetGameObject();
  W::OnClick(remove, row, &EquipmentBoard::RemoveEquipment);
  // Sits lower than the other two controls and between them: its top edge is at -8, below the
  // toggle's at 0 and the remove button's at -2.
  wf::Button* reroll = RowButton(content, "Reroll", {-left - 130.0f, -40.0f}, "UI/Icon_Reroll.png", UITheme::DeepGold);
  row->rerollFetterButton = reroll->GetGameObject();
  W::OnClick(reroll, row, &EquipmentBoard::RerollFetters);
  return root;
}

// Joins a fetter icon on the left with a block of small pips on the right. The icon's colour event
// drives the group, so the two stay in step without the group polling the icon.
wf::GameObject* BuildFetterGroup(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Rounded(parent, "FetterGroup", {0.0f, 0.0f}, kFetterRow, UITheme::Panel, 16)->GetGameObject();
  FetterGroup* group = root->AddComponent<FetterGroup>();
  const float left = -kFetterRow.x * 0.5f;
  group->fetterIcon = W::FetterSlot(root, "Icon", {left + 50.0f, 0.0f}, 76.0f);
  group->numGroup = UITheme::Node(root, "Pips", {left + 100.0f + 95.0f, 0.0f}, {170.0f, 80.0f});
  auto* grid = group->numGroup->AddComponent<wf::GridLayoutGroup>();
  grid->spacing = {6.0f, 4.0f};
  grid->childAlignment = wf::ChildAlignment::MiddleLeft;
  // The pips are created up front, so the group has a fixed stock of kPips to work with.
  for (int i = 0; i < kPips; ++i) {
    wf::Image* pip = UITheme::Node(group->numGroup, "Pip" + std::to_string(i), {0.0f, 0.0f}, {10.0f, 10.0f})
                         ->AddComponent<wf::Image>();
    // Built from light neutral colours, so that the image's own colour can tint it.
    pip->sprite = UITheme::FramedSprite(8, 2, wf::Color(0.75f, 0.75f, 0.75f, 1.0f), wf::Color::White());
    // Sliced drawing keeps the frame's thickness when the grid gives the pip another size.
    pip->type = wf::ImageType::Sliced;
    pip->raycastTarget = false;
  }
  const wf::ObjectRef<FetterGroup> self = group;
  // The icon reports its colour here and the group receives it as the argument of SetFetterNum.
  group->fetterIcon->UpdateColor.Subscribe([self](wf::Color color) {
    if (FetterGroup* target = self.Get()) target->SetFetterNum(color);
  });
  return root;
}

// Gives each page of the character sheet the same rectangle, x from -300 to 800 and y from -410 to
// 290 in the panel. The pages lie on top of one another, so just one should be active at a time.
wf::GameObject* Page(wf::GameObject* box, const std::string& name) {
  return UITheme::Node(box, name, {250.0f, -60.0f}, kPage);
}

// Wires the whole character sheet: the header column, four tabs and one page per tab. Two orders
// matter here: captions and pages must be listed alike, and the equipment list's scroller must be
// used before the next list is made.
wf::GameObject* BuildCharDetail(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "CharDetail");
  CharDetail* view = root->AddComponent<CharDetail>();
  view->viewName = View::CharDetail;
  // Rows are referred to by registry key, so these templates must be registered by the time the
  // sheet creates rows. The passive board's key belongs to ScreenTemplates, not to this class.
  view->statObj = std::string(SheetTemplates::kStatRow);
  view->skillObj = std::string(SheetTemplates::kSkillBoard);
  view->eqObj = std::string(SheetTemplates::kEquipmentBoard);
  view->passiveObj = std::string(ScreenTemplates::kPassiveBoard);
  // The dialog's title label comes back through charName, so the title shows the character's name.
  wf::GameObject* box = UITheme::Dialog(root, kSheetPanel, view->charName);

  // The header column: portrait, level, health and experience.
  const float headerX = -kSheetPanel.x * 0.5f + 220.0f;
  // headerX is -600, so the column runs from -785 to -415 and leaves 115 units before the pages
  // begin at -300.
  wf::GameObject* header = UITheme::Rounded(box, "Header", {headerX, -40.0f}, {370.0f, 760.0f}, UITheme::Well, 22)
                               ->GetGameObject();
  // A corner radius of 115 is half of the 230 side, which turns the panel into a circle. Change
  // the two together.
  wf::Image* ring = UITheme::FramedPanel(header, "PortraitFrame", {0.0f, 220.0f}, {230.0f, 230.0f}, UITheme::Gold,
                                         UITheme::PanelEdge, 115, 4.0f);
  view->portrait = W::Slot(ring->GetGameObject(), "Portrait", {0.0f, 0.0f}, {190.0f, 190.0f});
  view->portrait->color = wf::Color::Clear();
  wf::Image* badge = UITheme::FramedPanel(header, "LevelBadge", {0.0f, 70.0f}, {190.0f, 74.0f}, UITheme::DeepGold,
                                          UITheme::Parchment, 30, 3.0f);
  UITheme::DropShadow(badge->GetGameObject(), {0.0f, -5.0f}, 0.4f);
  view->lv = UITheme::Label(badge->GetGameObject(), "Level", "", {0.0f, 2.0f}, {180.0f, 70.0f}, 30.0f, UITheme::DeepGold);
  view->lv->SetFontStyle(wf::FontStyle::Bold);
  view->statTt = UITheme::Label(header, "StatTitle", "", {0.0f, -10.0f}, {300.0f, 40.0f}, 26.0f, UITheme::Muted);
  W::Ornament(header, {0.0f, -40.0f}, 260.0f);
  view->hp = UITheme::Label(header, "Health", "", {0.0f, -100.0f}, {320.0f, 56.0f}, 34.0f, UITheme::Cream);
  view->hp->SetFontStyle(wf::FontStyle::Bold);
  view->hpRate = W::MakeSlider(header, "ExpBar", {0.0f, -190.0f}, 300.0f);
  // Display only, like the bar of a skill row: it takes no pointer input and its handle is hidden.
  view->hpRate->GetGameObject()->GetComponent<wf::Image>()->raycastTarget = false;
  view->hpRate->GetGameObject()->FindChild("Handle")->SetActive(false);
  view->mana = UITheme::Label(header, "Exp", "", {0.0f, -240.0f}, {320.0f, 50.0f}, 28.0f, UITheme::Body);

  std::vector<wf::Text*> captions;
  OptionButtonGroup* tabs = W::Tabs(box, {250.0f, kSheetPanel.y * 0.5f - 110.0f}, 250.0f, 4, captions);
  // The order of the tabs is fixed here: 0 stats, 1 skills, 2 equipment, 3 passives. statViews
  // below must list the pages in the same order, because tabs are told apart by index alone.
  view->propTt = captions[0];
  view->skillTt = captions[1];
  view->equipmentTt = captions[2];
  view->passiveTt = captions[3];
  view->tabs = tabs;
  const wf::ObjectRef<CharDetail> self = view;
  // The chosen tab's index is passed on unchanged, and the sheet does the switching.
  tabs->ReplaceIdxEvent.Subscribe([self](int idx) {
    if (CharDetail* sheet = self.Get()) sheet->ReplaceView(idx);
  });
  tabs->ReplaceColorEvent.Subscribe([self](wf::GameObject* tab, wf::Color color) {
    if (CharDetail* sheet = self.Get()) sheet->ReplaceColor(tab, color);
  });

  // Each ScrollList call below overwrites this. Only the value left by the equipment items list is
  // used.
  wf::ScrollRect* scroll = nullptr;
  wf::GameObject* stats = Page(box, "StatsPage");
  view->statParent = ScrollList(stats, "Stats", {0.0f, 0.0f}, kPage, scroll, kStatRow);
  wf::GameObject* skills = Page(box, "SkillsPage");
  view->skillParent = ScrollList(skills, "Skills", {0.0f, 0.0f}, kPage, scroll);

  wf::GameObject* equipment = Page(box, "EquipmentPage");
  // 320 for a row plus 30 gives 350. The column's padding takes 24 of the extra, leaving 3 units
  // on each side.
  const float setsWidth = kFetterRow.x + 30.0f;
  view->fetterTt = UITheme::Label(equipment, "SetsTitle", "", {-kPage.x * 0.5f + setsWidth * 0.5f, kPage.y * 0.5f - 24.0f},
                                  {setsWidth, 44.0f}, 28.0f, UITheme::Gold);
  view->fetterTt->SetFontStyle(wf::FontStyle::Bold);
  // 60 units shorter than the page and moved down by 30, so it ends at the page's bottom edge and
  // leaves a strip on top for the title.
  view->fetterParent = ScrollList(equipment, "Sets", {-kPage.x * 0.5f + setsWidth * 0.5f, -30.0f},
                                  {setsWidth, kPage.y - 60.0f}, scroll);
  // What remains beside the sets list after a gap of 20: 1100 - 350 - 20 = 730. Centred at 185,
  // the list reaches exactly to the page's right edge at 550.
  const float listWidth = kPage.x - setsWidth - 20.0f;
  const float listX = kPage.x * 0.5f - listWidth * 0.5f;
  view->enabledTt = UITheme::Label(equipment, "EnabledTitle", "", {listX - 60.0f, kPage.y * 0.5f - 24.0f},
                                   {listWidth - 160.0f, 44.0f}, 28.0f, UITheme::Body, wf::HorizontalAlignment::Right);
  // Its box runs from 415 to 545 and the title's ends at 410. Both are right-aligned, so the
  // number reads as the end of the title.
  view->equipmentQuantity = UITheme::Label(equipment, "Quantity", "", {listX + listWidth * 0.5f - 70.0f, kPage.y * 0.5f - 24.0f},
                                           {130.0f, 44.0f}, 30.0f, UITheme::Gold, wf::HorizontalAlignment::Right);
  view->equipmentQuantity->SetFontStyle(wf::FontStyle::Bold);
  view->equipmentParent = ScrollList(equipment, "Items", {listX, -30.0f}, {listWidth, kPage.y - 60.0f}, scroll);
  // Must come straight after the items list is made, while scroll still refers to it. The
  // component goes on the viewport object, next to the ScrollRect it follows.
  InfiniteScroll* rows = scroll->GetGameObject()->AddComponent<InfiniteScroll>();
  rows->cardContent = view->equipmentParent;
  rows->scrollRect = scroll;
  const wf::ObjectRef<InfiniteScroll> watch = rows;
  // First half of the loop: scrolling tells InfiniteScroll the new position.
  scroll->onValueChanged.Subscribe([watch](wf::Vec2 position) {
    if (InfiniteScroll* target = watch.Get()) target->ScrollMove(position);
  });
  // Second half: InfiniteScroll reports a row with its visibility, and the sheet updates that row.
  rows->UpdateImg.Subscribe([self](wf::GameObject* row, bool visible) {
    if (CharDetail* sheet = self.Get()) sheet->UpdateEquipmentElement(row, visible);
  });

  wf::GameObject* passives = Page(box, "PassivesPage");
  view->passiveParent = ScrollList(passives, "Passives", {0.0f, 0.0f}, kPage, scroll,
                                   kPassiveSize);
  // Same order as the tab captions above.
  view->statViews = {stats, skills, equipment, passives};
  // Close is virtual, so calling it through the PopUpView base still runs an override in the
  // sheet's class.
  W::OnClick(UITheme::CloseButton(box, kSheetPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

// Same construction as the character sheet, but with three grids and plain buttons instead of
// tabs. The lists are ordinary ones without InfiniteScroll.
wf::GameObject* BuildDebugDetail(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "DebugDetail");
  DebugDetail* view = root->AddComponent<DebugDetail>();
  view->viewName = View::DebugDetail;
  view->passiveObj = std::string(ScreenTemplates::kPassiveBoard);
  view->equipObj = std::string(SheetTemplates::kEquipmentBoard);
  // The title is fixed text, so the pointer is needed only while building and is not stored in the
  // view.
  wf::Text* title = nullptr;
  wf::GameObject* box = UITheme::Dialog(root, kSheetPanel, title);
  title->SetText("Debug");
  // 1560 by 700. Centred at y = -60 the pages reach up to 290, and the buttons, centred at 360 and
  // 70 high, start at 325.
  const wf::Vec2 page{kSheetPanel.x - 80.0f, kSheetPanel.y - 220.0f};
  wf::ScrollRect* scroll = nullptr;
  view->PassiveView = UITheme::Node(box, "PassiveView", {0.0f, -60.0f}, page);
  view->boardContent = ScrollList(view->PassiveView, "Passives", {0.0f, 0.0f}, page, scroll,
                                  kPassiveSize);
  view->fetterView = UITheme::Node(box, "FetterView", {0.0f, -60.0f}, page);
  // A grid here, unlike the single column of sets on the character sheet: 1528 units of usable
  // width hold four rows of 320 side by side.
  view->cardContent = ScrollList(view->fetterView, "Fetters", {0.0f, 0.0f}, page, scroll, kFetterRow);
  view->equipmentView = UITheme::Node(box, "EquipmentView", {0.0f, -60.0f}, page);
  // Two rows of 700 and their gap take 1416 of the same 1528.
  view->equipmentContent = ScrollList(view->equipmentView, "Equipment", {0.0f, 0.0f}, page, scroll, kEquipmentRow);

  const float y = kSheetPanel.y * 0.5f - 100.0f;
  const wf::Vec2 size{260.0f, 70.0f};
  wf::Button* passive = UITheme::MakeButton(box, "Passives", {-300.0f, y}, size, UITheme::Slate, UITheme::Cream);
  wf::Button* fetter = UITheme::MakeButton(box, "Fetters", {0.0f, y}, size, UITheme::Slate, UITheme::Cream);
  wf::Button* equip = UITheme::MakeButton(box, "Equipment", {300.0f, y}, size, UITheme::Slate, UITheme::Cream);
  // The label is reached by its child name, so this depends on MakeButton calling it Caption. The
  // captions differ from the nodes' own names, which are given above.
  passive->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>()->SetText("Passive");
  fetter->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>()->SetText("Fetter");
  equip->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>()->SetText("Equipment");
  // Each button calls its own method of the view directly, with no index to keep in step as on the
  // character sheet.
  W::OnClick(passive, view, &DebugDetail::DisplayAllPassive);
  W::OnClick(fetter, view, &DebugDetail::DisplayAllFetter);
  W::OnClick(equip, view, &DebugDetail::DisplayAllEquipment);
  W::OnClick(UITheme::CloseButton(box, kSheetPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

}  // namespace

// Hands over function pointers only, so no sheet or row is built at this point. The same constants
// serve as keys here and in the builders' obj fields, so a renamed template stays consistent.
void SheetTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kCharDetail), &BuildCharDetail);
  registry.Register(std::string(kDebugDetail), &BuildDebugDetail);
  registry.Register(std::string(kStatRow), &BuildStatRow);
  registry.Register(std::string(kSkillBoard), &BuildSkillBoard);
  registry.Register(std::string(kEquipmentBoard), &BuildEquipmentBoard);
  registry.Register(std::string(kFetterGroup), &BuildFetterGroup);
}
