/*
 * Checks that materials can be shared between objects and still be changed for one object alone.
 * Clone gives an independent copy, and GetMaterialInstance makes such a copy for an image or
 * particle system and keeps handing out the same one until another material is assigned. The last
 * test follows this through to drawn pixels, so it needs the render fixture; the first two work on
 * bare materials.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

TEST(MaterialTest, CloneIsIndependentBothWays) {
  auto shared = Material::Create("line", MaterialLook::VerticalReveal);
  shared->SetFloat(Material::kYValue, 0.25f);
  auto icon = Texture::Solid(1, 1, Color::White());
  shared->SetTexture(Material::kBaseMap, icon);
  auto copy = shared->Clone();
  EXPECT_EQ(copy->GetLook(), MaterialLook::VerticalReveal);
  EXPECT_FLOAT_EQ(copy->GetFloat(Material::kYValue), 0.25f);
  // The copy refers to the same texture object, not to a copy of its pixels; independence means
  // that either material can be pointed at another texture.
  EXPECT_EQ(copy->GetTexture(Material::kBaseMap), icon);

  copy->SetFloat(Material::kYValue, -0.5f);
  copy->SetTexture(Material::kBaseMap, Texture::Solid(1, 1, Color::Black()));
  copy->SetColor(Material::kColor, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(shared->GetFloat(Material::kYValue), 0.25f);
  EXPECT_EQ(shared->GetTexture(Material::kBaseMap), icon);
  // A property that was never set is told apart from one that has a value, so a colour set on the
  // copy must not even exist on the original.
  EXPECT_FALSE(shared->HasColor(Material::kColor));
  shared->SetFloat(Material::kYValue, 0.1f);
  EXPECT_FLOAT_EQ(copy->GetFloat(Material::kYValue), -0.5f);

  EXPECT_FLOAT_EQ(shared->GetFloat("_Missing", 3.0f), 3.0f);
  // Setting a null texture removes the entry, so HasTexture reports false.
  shared->SetTexture(Material::kBaseMap, nullptr);
  EXPECT_FALSE(shared->HasTexture(Material::kBaseMap));
}

TEST(MaterialTest, BaseMapReplacesTheDrawnTexture) {
  auto sprite = Texture::Solid(1, 1, Color::White());
  auto map = Texture::Solid(1, 1, Color(1, 0, 0, 1));
  Material m;
  EXPECT_EQ(m.ResolveTexture(sprite.get()), sprite.get());
  m.SetTexture(Material::kBaseMap, map);
  EXPECT_EQ(m.ResolveTexture(sprite.get()), map.get());
  m.SetLook(MaterialLook::Greyscale);
  // This compares addresses, so it holds only if Greyscale hands out the same converted texture to
  // both callers.
  EXPECT_EQ(m.ResolveTexture(sprite.get()), map->Greyscale().get());
}

using MaterialInstanceTest = RenderTest;

TEST_F(MaterialInstanceTest, PerObjectInstancesLeaveTheSharedMaterialAlone) {
  auto shared = Material::Create("icon");
  GameObject* canvas = MakeCanvas();
  Image* a = MakeImage(canvas, "A", {-100, 0}, {100, 100}, Color::White());
  Image* b = MakeImage(canvas, "B", {100, 0}, {100, 100}, Color::White());
  a->material = shared;
  b->material = shared;
  auto own = a->GetMaterialInstance();
  EXPECT_NE(own, shared);
  // A second call must not copy again, or changes made through the first pointer would be lost to
  // the object.
  EXPECT_EQ(a->GetMaterialInstance(), own);
  own->SetColor(Material::kColor, Color(1, 0, 0, 1));
  EXPECT_FALSE(shared->HasColor(Material::kColor));
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-100, 0}), Color(1, 0, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({100, 0}), Color::White()));

  // Assigning another shared material means the next instance is a copy of that one.
  auto other = Material::Create("other", MaterialLook::Greyscale);
  a->material = other;
  auto second = a->GetMaterialInstance();
  EXPECT_NE(second, other);
  EXPECT_EQ(second->GetLook(), MaterialLook::Greyscale);

  // Two effect objects, each with its own copy of the particle material, show different icons.
  auto particleShared = Material::Create("particles");
  auto* p1 = GameObject::Create("FX1")->AddComponent<ParticleSystem>();
  auto* p2 = GameObject::Create("FX2")->AddComponent<ParticleSystem>();
  p1->material = particleShared;
  p2->material = particleShared;
  auto icon1 = Texture::Solid(1, 1, Color(1, 0, 0, 1));
  auto icon2 = Texture::Solid(1, 1, Color(0, 1, 0, 1));
  p1->GetMaterialInstance()->SetTexture(Material::kBaseMap, icon1);
  p2->GetMaterialInstance()->SetTexture(Material::kBaseMap, icon2);
  // The public material field now refers to the instance, which is why the icon can be read
  // through it while the shared material still has none.
  EXPECT_EQ(p1->material->GetTexture(Material::kBaseMap), icon1);
  EXPECT_EQ(p2->material->GetTexture(Material::kBaseMap), icon2);
  EXPECT_FALSE(particleShared->HasTexture(Material::kBaseMap));
}

}  // namespace
}  // namespace wf::test
