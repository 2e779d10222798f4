/*
 * Builds small object trees, runs a frame and compares the resulting rectangles with values worked
 * out by hand for rows, columns, grids and content that sizes itself. Groups place their children
 * inside the padding, fitters resize their own object to the preferred size it reports, and nested
 * groups must settle in the same frame. Positions are read through ParentRect, so the y of a
 * rectangle is its bottom edge and grows upwards. Layout is applied by Frame or by an explicit
 * rebuild, so a test has to run one of them after a change and before it reads sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

using LayoutTest = UiTest;

// The rectangle of a child in its parent's units.
Rect ParentRect(const GameObject* child) {
  // The local rectangle is measured from the pivot, so adding the pivot's position gives the same
  // answer for any pivot. Scale and rotation are not taken into account.
  const Rect local = child->GetRectTransform()->GetRect();
  const Vec3 p = child->GetRectTransform()->GetLocalPosition();
  return {local.x + p.x, local.y + p.y, local.width, local.height};
}

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
  // For the middle centre column, the children and two gaps take 50 + 40 + 30 + 20 = 140 of the
  // 280 units inside the padding. Half of the remaining 140 goes above, so the first child's top
  // is 145 - 70 = 75 and its bottom 25. Across, (370 - 100) / 2 = 135 from -190 gives x = -55.
  struct Case {
    const char* what;
    bool vertical;
    ChildAlignment alignment;
    bool control;
    bool expand;
    // Expected rectangles (parent units) of the three children, 100x50, 60x40 and 80x30 at rest.
    std::vector<Rect> expected;
  };
  // The group is 400 x 300 centred at the origin: x from -200, top at 150. Padding 10 left,
  // 20 right, 5 top, 15 bottom; spacing 10.
  const Case cases[] = {
      {"column, upper left", true, ChildAlignment::UpperLeft, false, false,
       {{-190, 95, 100, 50}, {-190, 45, 60, 40}, {-190, 5, 80, 30}}},
      {"column, middle centre", true, ChildAlignment::MiddleCenter, false, false,
       {{-55, 25, 100, 50}, {-35, -25, 60, 40}, {-45, -65, 80, 30}}},
      {"column, lower right", true, ChildAlignment::LowerRight, false, false,
       {{80, -45, 100, 50}, {120, -95, 60, 40}, {100, -135, 80, 30}}},
      // The 140 spare units are shared out equally.
      {"column, controlled and expanded", true, ChildAlignment::UpperLeft, true, true,
       {{-190, 145 - 290 / 3.0f, 370, 290 / 3.0f},
        {-190, 145 - 320 / 3.0f - 260 / 3.0f, 370, 260 / 3.0f},
        {-190, -135, 370, 230 / 3.0f}}},
      {"row, upper left", false, ChildAlignment::UpperLeft, false, false,
       {{-190, 95, 100, 50}, {-80, 105, 60, 40}, {-10, 115, 80, 30}}},
      {"row, middle right", false, ChildAlignment::MiddleRight, false, false,
       {{-80, -20, 100, 50}, {30, -15, 60, 40}, {100, -10, 80, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty engine, so the canvas made by the fixture or by the previous
    // case must be replaced before anything is attached to it.
    Engine::Instance().Reset();
    canvas = MakeCanvas("Canvas");
    GameObject* group = MakeObject(canvas, "Group", {0, 0}, {400, 300});
    // The two branches yield unrelated pointer types, so both are cast to the shared base for the
    // conditional to compile.
    HorizontalOrVerticalLayoutGroup* layout =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(group->AddComponent<VerticalLayoutGroup>())
                   : static_cast<HorizontalOrVerticalLayoutGroup*>(group->AddComponent<HorizontalLayoutGroup>());
    layout->padding = {10, 20, 5, 15};
    layout->spacing = 10;
    layout->childAlignment = c.alignment;
    layout->childControlWidth = layout->childControlHeight = c.control;
    layout->childForceExpandWidth = layout->childForceExpandHeight = c.expand;
    const Vec2 sizes[] = {{100, 50}, {60, 40}, {80, 30}};
    std::vector<GameObject*> children;
    // The children start well away from their final places, so a group that failed to move them
    // would be noticed.
    for (const Vec2& size : sizes) children.push_back(MakeObject(group, "Child", {300, 300}, size));
    // A pivot in a corner must not change where the rectangle lands.
    children[1]->GetRectTransform()->SetPivot({0.0f, 1.0f});
    // An inactive or ignored child takes no room.
    MakeObject(group, "Hidden", {0, 0}, {500, 500})->SetActive(false);
    MakeObject(group, "Badge", {0, 0}, {500, 500})->AddComponent<LayoutElement>()->ignoreLayout = true;
    Frame();
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Rect got = ParentRect(children[i]);
      const Rect& want = c.expected[i];
      // A tolerance is needed because the expanded case divides by three: the first child gets 50
      // + 140 / 3 = 290 / 3 units, which has no exact float.
      EXPECT_NEAR(got.x, want.x, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.y, want.y, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.width, want.width, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.height, want.height, 1e-3f) << "child " << i;
    }
  }
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  GameObject* group = MakeObject(canvas, "Grid", {0, 0}, {350, 400});
  GridLayoutGroup* grid = group->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  grid->padding = {5, 5, 10, 10};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeObject(group, "Cell", {0, 0}, {10, 10}));
  Frame();
  // 340 units of room hold three 100-unit cells with 10 between them.
  EXPECT_EQ(ParentRect(cells[0]), Rect(-170, 110, 100, 80));
  // The left edge is -175 + 5 = -170, and two steps of 100 + 10 lead to 50. A fourth cell would
  // need 430 units, so the next one wraps to a new row.
  EXPECT_EQ(ParentRect(cells[2]), Rect(50, 110, 100, 80));
  EXPECT_EQ(ParentRect(cells[3]), Rect(-170, 10, 100, 80));
  // Two rows need 10 + 80 + 20 + 80 + 10 = 200. With a free column count the grid names no
  // preferred width, which is written as -1.
  EXPECT_EQ(grid->GetPreferredSize(), Vec2(-1, 200));

  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = ChildAlignment::UpperCenter;
  Frame();
  // Two columns take 210 of the 340 units, so centring shifts the block by 65 from -170.
  EXPECT_EQ(ParentRect(cells[0]), Rect(-105, 110, 100, 80));
  // The fifth cell is alone in its row yet stays under the first column: the block is centred as a
  // whole, not row by row.
  EXPECT_EQ(ParentRect(cells[4]), Rect(-105, -90, 100, 80));
  EXPECT_EQ(grid->GetPreferredSize(), Vec2(220, 300));
}

TEST_F(LayoutTest, FitterSizesContentToItsRowsWithinOneFrame) {
  GameObject* content = MakeObject(canvas, "Content", {0, 0}, {300, 10});
  // With the pivot on the top edge the content grows downwards, and the rows' coordinates count
  // down from 0.
  content->GetRectTransform()->SetPivot({0.5f, 1.0f});
  VerticalLayoutGroup* column = content->AddComponent<VerticalLayoutGroup>();
  column->spacing = 4;
  column->padding = {0, 0, 6, 6};
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  ContentSizeFitter* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;

  // Rows are rows of a nested horizontal group sized by their own children.
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3; ++i) {
    GameObject* row = MakeObject(content, "Row", {0, 0}, {10, 10});
    HorizontalLayoutGroup* line = row->AddComponent<HorizontalLayoutGroup>();
    line->childControlHeight = true;
    MakeObject(row, "Icon", {0, 0}, {40, 40.0f + 10.0f * i});
    rows.push_back(row);
    // The -1 leaves the width to the column, which stretches the row to 300; just the height is
    // fixed here.
    row->AddComponent<LayoutElement>()->preferredSize = {-1, 40.0f + 10.0f * i};
  }
  Frame();
  // 6 + 40 + 4 + 50 + 4 + 60 + 6.
  EXPECT_EQ(content->GetRectTransform()->GetSize(), Vec2(300, 170));
  // The bottom of the last row is 6 + 40 + 4 + 50 + 4 + 60 = 164 below the pivot.
  EXPECT_EQ(ParentRect(rows[2]), Rect(-150, -164, 300, 60));
  // The nested row has already placed its icon for the row's new size.
  EXPECT_EQ(ParentRect(rows[2]->GetChild(0)), Rect(-150, -30, 40, 60));

  rows[0]->SetActive(false);
  // The rebuild takes effect without a frame. Hiding the first row removes its 40 units and one
  // gap of 4, so 170 becomes 126.
  LayoutRebuilder::Rebuild(*content);
  EXPECT_EQ(content->GetRectTransform()->GetSize(), Vec2(300, 126));
}

TEST_F(LayoutTest, FitterTakesATextsPreferredSize) {
  GameObject* obj = MakeObject(canvas, "Label", {0, 0}, {10, 10});
  Text* label = obj->AddComponent<Text>();
  label->SetFontSize(40);
  label->SetText("Wrenfold 卡牌");
  label->SetWrapping(false);
  ContentSizeFitter* fitter = obj->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = FitMode::PreferredSize;
  fitter->verticalFit = FitMode::PreferredSize;
  Frame();
  // The expected size comes from the label itself, since it depends on the font; the lower bounds
  // rule out a match between two empty sizes.
  const Vec2 preferred = label->GetPreferredSize();
  EXPECT_GT(preferred.x, 150.0f);
  EXPECT_GT(preferred.y, 30.0f);
  EXPECT_EQ(obj->GetRectTransform()->GetSize(), preferred);

  // An explicit layout element outranks the text on the axis it names.
  obj->AddComponent<LayoutElement>()->preferredSize = {500, -1};
  // The width now comes from the element, while its -1 lets the text's height through.
  Frame();
  EXPECT_EQ(obj->GetRectTransform()->GetSize(), Vec2(500, preferred.y));
}

}  // namespace
}  // namespace wf::test
