/*
 * Builds small objects from JSON, lets frames or seconds go by, and reads back what the effect
 * components did to the sprites, images, texts, particles and materials beside or below them. Step
 * counts frames and Pass counts seconds, and the choice matters: the sprite and text fades move by
 * a fixed amount per frame, while ImageFade is set in seconds. The last tests check a rule that
 * hides objects by platform and the arithmetic that fits the camera to a screen.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"
#include "ui/dialogs/bus/blur_renderer.h"
#include "ui/effects/camera_fit.h"
#include "ui/effects/fade_in_out.h"
#include "ui/effects/image_fade.h"
#include "ui/effects/motion_effects.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ASpriteFadesByFramesAndARunningFadeOutlivesNoMoreFade) {
  const auto thing = Make(R"({"components": {"Sprite": {}, "BoxCollider": {"size": 1},
                              "FadeInOutSprite": {"DeactivateColliderAfterFadeOut": true}}})");
  const auto fade = thing->Get<FadeInOutSprite>();
  fade->FadeOutSprite();
  fade->NoMoreFade();
  // Each frame takes 0.03 off the alpha. After 33 frames 0.01 is left and the collider is still
  // on; the next frame takes it to -0.02, below zero, and ends the fade.
  Step(33);
  EXPECT_TRUE(thing->Get<BoxCollider>()->IsEnabled());
  Step();
  EXPECT_FALSE(thing->Get<BoxCollider>()->IsEnabled());
  fade->FadeInSprite();
  Step(5);
  // The alpha has not moved from the end of the fade-out: NoMoreFade let the running fade finish
  // but keeps this new one from starting.
  EXPECT_NEAR(thing->Get<Sprite>()->color.a, -0.02, 1e-4);
}

TEST_F(EffectsTest, ImagesEndExactlyAtTheirLimits) {
  const auto thing = Make(
      R"({"components": {"FadeInOutImage": {"FadeInOnEnable": true, "fadeInMax": 0.5, "DisableAfterFadeOut": true}},
                              "children": [{"components": {"Image": {}}, "children": [{"components": {"Image": {}}}]}]})");
  // The component sits on the root, which has no image itself, so the fade has to reach an image
  // two levels down.
  const auto inner = thing->Child(0)->Child(0)->Get<Image>();
  Pass(1);
  // Compared exactly: the fade must land on fadeInMax and not a step beside it.
  EXPECT_EQ(inner->color.a, 0.5f);
  thing->Get<FadeInOutImage>()->FadeOutImage();
  Pass(1);
  EXPECT_EQ(inner->color.a, 0);
  EXPECT_FALSE(thing->IsActive());
}

TEST_F(EffectsTest, ATextFadesWithItsOutlineAndMayHideItself) {
  const auto thing = Make(R"({"components": {"Text": {},
                              "FadeInOutText": {"FadeInOnEnable": true, "DisableAfterFadeOut": true}}})");
  Step(10);
  // Ten frames at 0.03 each, for the outline as well as the letters.
  EXPECT_NEAR(thing->Get<Text>()->color.a, 0.3, 1e-4);
  EXPECT_NEAR(thing->Get<Text>()->outlineColor.a, 0.3, 1e-4);
  thing->Get<FadeInOutText>()->FadeOutText();
  // Thirty-four frames of 0.03 cover 1.02, enough for a whole fade from any starting alpha.
  Step(34);
  EXPECT_FALSE(thing->IsActive());
}

TEST_F(EffectsTest, AReversedImageFadeGoesOnFromWhereItIs) {
  const auto thing = Make(R"({"components": {"Image": {}, "ImageFade": {"secondsToFade": 1, "maxAlpha": 204}}})");
  thing->Get<ImageFade>()->FadeIn();
  Pass(0.5);
  thing->Get<ImageFade>()->FadeOut();
  // The limit of 204 out of 255 is 0.8, so half of the one-second fade gives 0.4. FadeOut must go
  // on from there without a jump to 0.8; at the same speed it needs another 0.5 seconds.
  EXPECT_NEAR(thing->Get<Image>()->color.a, 0.4, 0.02);
  Pass(0.6);
  EXPECT_EQ(thing->Get<Image>()->color.a, 0);
}

TEST_F(EffectsTest, TheBlurFilmsTheGameAndFadesBothWays) {
  WriteContent("blur.json", R"({"class": "Material", "color": "#80808000"})");
  Make(
      R"({"components": {"Camera": {}, "Image": {"material": "blur"}, "PixelPerfectBlur": {"mat": ".", "m_blurAmount": 2},
      "BlurRenderer": {"useDimInsteadOfBlur": false, "blurCamera": ".", "blurMaterial": "blur"}}})");
  Step();
  const auto material = Assets::Load<Material>("blur");
  EXPECT_EQ(material->texture.Size(), Vec2(1024, 576));
  // The sideways blur is scaled by the shape of the texture: 2 * 576 / 1024 = 1.125.
  EXPECT_EQ(material->blur, Vec2(1.125f, 2));
  BlurRenderer::instance->ShowBlur();
  Pass(0.2);
  BlurRenderer::instance->HideBlur();
  // Read right after HideBlur, with no time passed: the fade turns round at the half it had
  // reached in 0.2 seconds.
  EXPECT_NEAR(material->color.a, 0.5, 0.01);
  Pass(0.5);
  EXPECT_EQ(material->color.a, 0);
}

TEST_F(EffectsTest, HooksDriveTheComponentsBesideThem) {
  const auto thing = Make(R"({"components": {
      "Particles": {}, "ParticleSpeedChange": {"newSpeed": 3}, "SetSorting": {"type": "Particle", "sorting": [20, 7]},
      "Skeleton": {"data": "cast/cat_figure"}, "Animator": {"states": {"Nap": {"length": 1}}},
      "CatSpinState": {"state": "Nap", "animationName": "Sleep", "speed": 2, "loop": true},
      "Sprite": {}, "FadeInOutMaterial": {}, "Mask": {}, "ChangeCatMaterial": {"test": "ui/icons.svg#paw"}}})");
  thing->Get<ParticleSpeedChange>()->ChangeSpeed();
  // CatSpinState belongs to the state Nap, so entering it is what sets the skeleton's track to
  // double speed.
  thing->Get<Animator>()->SetTrigger("Nap");
  Pass(1.1);
  EXPECT_EQ(thing->Get<Particles>()->simulationSpeed, 3);
  EXPECT_EQ(thing->Get<Particles>()->order, 7);
  EXPECT_EQ(thing->Get<Skeleton>()->Track(0)->timeScale, 2);
  EXPECT_EQ(thing->Get<Sprite>()->look.glow, 0.5f);
  EXPECT_TRUE(thing->Get<Mask>()->image);
}

TEST_F(EffectsTest, APlatformRuleHidesOnlyWhereItApplies) {
  // The game counts as GooglePlay here. An empty rule hides nothing, platformType hides on the
  // platform named, and notType hides on those it does not name, so a list that includes
  // GooglePlay keeps the object.
  const std::pair<std::string, bool> cases[] = {{"{}", true},
                                                {R"({"platformType": "GooglePlay"})", false},
                                                {R"({"notType": "Steam"})", false},
                                                {R"({"notType": ["Steam", "GooglePlay"]})", true}};
  for (const auto& [rule, shown] : cases) {
    EXPECT_EQ(Make(R"({"components": {"DisableIfPlatform": )" + rule + "}}")->IsActive(), shown) << rule;
  }
}

TEST_F(EffectsTest, OnlyExtremeScreensGetBars) {
  // Both limits, 1.33 and 2.415459, still belong to the range that fills the screen.
  for (const float aspect : {1.33f, 4 / 3.f, 21 / 9.f, 2.415459f}) {
    EXPECT_EQ(FixIphoneXCamera::ViewportFor(aspect), (Rect{0, 0, 1, 1}));
  }
  // At half the lower limit the picture takes half the height, and the other half is split into
  // two bars of 0.25. Twice the upper limit does the same to the width.
  EXPECT_EQ(FixIphoneXCamera::ViewportFor(1.33f / 2), (Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_EQ(FixIphoneXCamera::ViewportFor(2.415459f * 2), (Rect{0.25f, 0, 0.5f, 1}));
}

}  // namespace
