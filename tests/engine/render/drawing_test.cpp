// What reaches the screen, read back pixel by pixel.
#include "support/drawing_test.h"

#include "engine/render/draw_list.h"
#include "engine/render/gpu/scene_painter.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/gpu/texture_cache.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace {

class RenderTest : public DrawingTest {
 protected:
  // Builds an object with one component of class T from its JSON fields. The doubled braces are
  // how fmt writes a literal brace.
  template <class T = Sprite>
  Ref<T> Put(std::string_view fields, Vec3 position = {0, 0, 0}) {
    const auto made = Make(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", TypeName(typeid(T)), fields));
    made->SetPosition(position);
    return made->template Get<T>();
  }
  // Takes a new shot, so reads with At that follow it see that same picture.
  Color ShotAt(float x, float y) {
    Shoot();
    return At(x, y);
  }
};

TEST_F(RenderTest, SortsByLayerThenOrderThenDepthThenAge) {
  const auto red = Put(R"("size": 2, "color": "#ff0000")");
  const auto green = Put(R"("size": 2, "color": "#00ff00")");
  // Turning red off and on must not make it the younger one: green, made later, stays on top. Each
  // step below then lets a stronger rule overturn the one before: depth over age, order over
  // depth, layer over order.
  red->SetEnabled(false);
  red->SetEnabled(true);
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kGreen));
  red->object->SetPosition({0, 0, -1});
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kRed));
  green->order = 1;
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kGreen));
  red->SetSortingLayer("UI");
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kRed));
  red->object->SetPosition({0, 0, -11});
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kGreen)) << "behind the camera";
}

TEST_F(RenderTest, AnOpaquePictureHidesOnlyWhatLiesWhollyBehindIt) {
  WriteContent("wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300">
    <path d="M0 0h300v300H0z" fill="#0f0"/></svg>)");
  const auto layer = [&](std::string_view fields, Vec3 position, int order) { Put(fields, position)->order = order; };
  layer(R"("size": [20, 10], "color": "#0000ff")", {0, 0, 0}, 0);
  layer(R"("size": 2, "color": "#ff0000")", {0, 0, 0}, 1);       // Wholly behind the wall.
  layer(R"("size": 2.2, "color": "#ff0000")", {4.4f, 2, 0}, 1);  // Out by four pixels at the right.
  layer(R"("size": 2, "color": "#ffff00")", {-5, -2, 0}, 1);     // Half out at the left.
  // Ten wide and centred on 0.3, the wall spans -4.7 to 5.3. The red sprite before it reaches 5.5
  // and the yellow one -6, so neither may be dropped as hidden.
  layer(R"("image": "wall.svg", "size": 10)", {0.3f, 0, 0}, 2);
  layer(R"("size": 1, "color": "#ffffff80")", {0, 0, 0}, 3);  // Lets the wall show through.
  Shoot();
  // White at half alpha over green gives (0.5, 1, 0.5), so this sprite must not count as opaque.
  EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At(1.5f, 2), LooksLike(kGreen));
  EXPECT_THAT(At(5.4f, 2), LooksLike(kRed));
  EXPECT_THAT(At(-5.5f, -2), LooksLike(Color{1, 1, 0}));
  EXPECT_THAT(At(-4.3f, -2), LooksLike(kGreen));
  EXPECT_THAT(At(8, 0), LooksLike(kBlue));
}

TEST_F(RenderTest, PlacesFlipsAndCutsPictures) {
  Put(R"("image": "gallery/shapes.svg#quarters")", {-8, 0, 0});
  // The flip mirrors the picture about its pivot. With the pivot at the lower left corner it
  // therefore lies to the left of x = 0, with the red quarter now on the right.
  const auto flipped = Put(R"("image": "gallery/shapes.svg#quarters", "flipX": true, "pivot": [0, 0], "size": [4, 2])");
  // Cells are counted along the rows from the top left, so cell 2 of a two by two grid is the
  // lower left quarter, the blue one.
  Put(R"("image": {"file": "gallery/shapes.svg#quarters", "cells": [2, 2], "cell": 2})", {2, 0, 0});
  // The polygon is in picture pixels with y downwards and keeps the upper left half. The point
  // (6.3, 0.8) is pixel (130, 20), inside; (6.5, -0.5) is pixel (150, 150), beyond the slanting
  // edge.
  Put(R"("image": {"file": "gallery/shapes.svg#quarters", "polygon": [[0, 0], [200, 0], [0, 200]]})", {6, 0, 0});
  Shoot();
  EXPECT_THAT(At(-8.5, 0.5), LooksLike(kRed));
  EXPECT_THAT(At(-7.5, 0.5), LooksLike(kGreen));
  EXPECT_THAT(At(-8.5, -0.5), LooksLike(kBlue));
  EXPECT_THAT(At(-6.5, 0), LooksLike(kBlack)) << "the next picture of the file";
  EXPECT_THAT(At(-1, 1.5), LooksLike(kRed));
  EXPECT_EQ(flipped->Bounds(), (Rect{-4, 0, 4, 2}));
  EXPECT_THAT(At(2, 0), LooksLike(kBlue));
  EXPECT_THAT(At(6.3, 0.8), LooksLike(kGreen));
  EXPECT_THAT(At(6.5, -0.5), LooksLike(kBlack));
}

TEST_F(RenderTest, TilesMeetWithoutSeamsAndTurnedOnesHaveSmoothEdges) {
  constexpr auto kWhiteTile =
      R"("image": {"file": "gallery/shapes.svg#quarters", "rect": [110, 110, 80, 80]}, "size": 2)";
  // The two tiles meet at x = -5.02. The samples below run from -5.8 to about -4.2 across that
  // joint, where a gap or a half-covered pixel would let the black background through.
  Put(kWhiteTile, {-6.02f, 0, 0});
  Put(kWhiteTile, {-4.02f, 0, 0});
  Put(kWhiteTile, {5, 0, 0})->object->SetAngle(10);
  Shoot();
  int partlyCovered = 0;
  for (float x = -0.8f; x < 0.8f; x += 0.05f) {
    EXPECT_THAT(At(x - 5, 0), LooksLike(kWhite));
    // The top edge of the turned tile crosses this row at a shallow slant, so smoothing must leave
    // some pixels neither black nor white.
    partlyCovered += At(5 + x, 1).r > 0.2f && At(5 + x, 1).r < 0.8f;
  }
  EXPECT_GE(partlyCovered, 2);
}

TEST_F(RenderTest, LargePicturesLoseNothingToTrimmingOrToBeingPutOnTheCardInBands) {
  WriteContent("large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="1000">
    <path d="M0 500h2000v500H0z" fill="#f00"/><path d="M1500 100h30v30h-30z" fill="#0f0"/>
    <path d="M1200 0h60v1000h-60z" fill="#0f0"/></svg>)");
  Put(R"("size": 30, "color": "#0000ff")");
  // Drawn at 100 pixels to the unit, the picture spans 20 by 10. Its small green square at pixel
  // 1500 to 1530 therefore covers x from 5 to 5.3, alone in the empty upper half, where trimming
  // could lose it.
  const auto large = Put(R"("image": "large.svg")");
  Shoot();
  EXPECT_THAT(At(5.15, 3.85), LooksLike(kGreen));
  EXPECT_THAT(At(0, 3), LooksLike(kBlue));
  // A slanting walk from about -5 to -0.2 in y stays in the red lower half and crosses its whole
  // width, so a missing row or column would show. The green bar, at 2 to 2.6, is stepped over with
  // a margin.
  for (float x = -9.98f; x < 10; x += 0.05f) {
    if (x < 1.9f || x > 2.7f) {
      ASSERT_THAT(At(x, x / 4.2f - 2.6f), LooksLike(kRed)) << x;
    }
  }
  // Closer, it is made large enough to go onto the card in several bands, and no row of it is missing.
  camera->size = 1.5f;
  Shoot();
  for (float y = -1.49f; y < 1.5f; y += 0.01f) ASSERT_THAT(At(2.3f, y), LooksLike(kGreen)) << y;
  camera->size = 5;
  // Half red over the blue sprite gives (0.5, 0, 0.5). If the opaque parts were still drawn
  // without blending, the point would stay plain red.
  large->SetAlpha(0.5f);
  EXPECT_THAT(ShotAt(0, -3), LooksLike(Color{0.5f, 0, 0.5f})) << "opaque parts fade too";
}

TEST_F(RenderTest, ASharedMaterialShowsOnAllItsUsersAndAnOwnLookOnOne) {
  WriteContent("fade.json", R"({"class": "Material"})");
  const auto left = Put(R"("image": "gallery/shapes.svg#disc", "material": "fade", "color": "#ff0000")", {-3, 0, 0});
  const auto right = Put(R"("image": "gallery/shapes.svg#disc", "material": "fade", "color": "#ff0000")", {3, 0, 0});
  left->object->SetLocalScale(2);
  // What is set on `look` belongs to one sprite, while the alpha set through `material` below
  // reaches both, as they name the same file.
  left->look.SetFloat("outlineValue", 1);
  left->look.outlineColor = kGreen;
  right->look.SetFloat("_EffectAmount", 1);
  left->material->color.a = 0.5f;
  Shoot();
  EXPECT_THAT(At(-3, 0), LooksLike(Color{0.5f, 0, 0}));
  // The left disc is doubled to a radius of 2, so its edge is at -5 and this point lies in the
  // outline just outside, green at half alpha.
  EXPECT_THAT(At(-5.08f, 0), LooksLike(Color{0, 0.5f, 0}));
  // Red without its colour is a grey of 0.3, which the shared alpha halves to 0.15.
  EXPECT_THAT(At(3, 0), LooksLike(Color{0.15f, 0.15f, 0.15f}));
  EXPECT_THAT(At(4.08f, 0), LooksLike(kBlack));
  // Names must match exactly: an unknown one is refused, not ignored.
  EXPECT_THROW(left->look.SetFloat("outline", 1), std::invalid_argument);
}

TEST_F(RenderTest, SpriteMasksActOnTheOrdersOfTheirRange) {
  // This mask reaches up to order 2, itself included, so at the left green shows and blue does
  // not. The other reaches up to 4 and lets blue cover green. The sprite of order 5 is in neither
  // range and, being visible only inside a mask, is nowhere to be seen.
  Put<SpriteMask>(R"("image": "gallery/shapes.svg#disc", "backOrder": 0, "frontOrder": 2)", {-5, 0, 0});
  Put<SpriteMask>(R"("image": "gallery/shapes.svg#disc", "backOrder": 0, "frontOrder": 4)", {5, 0, 0});
  Put(R"("size": 20, "color": "#ff0000", "order": 1, "maskInteraction": "VisibleOutside")");
  Put(R"("size": 20, "color": "#00ff00", "order": 2, "maskInteraction": "VisibleInside")");
  Put(R"("size": 20, "color": "#0000ff", "order": 3, "maskInteraction": "VisibleInside")");
  Put(R"("size": 20, "order": 5, "maskInteraction": "VisibleInside")");
  Shoot();
  EXPECT_THAT(At(-5, 0), LooksLike(kGreen));
  EXPECT_THAT(At(5, 0), LooksLike(kBlue));
  // The point is inside the disc's square but 1.27 from its centre, beyond the radius of 1, so the
  // red sprite for outside shows.
  EXPECT_THAT(At(5.9f, 0.9f), LooksLike(kRed));
}

TEST_F(RenderTest, ClipsAndSoftMasksNestAndEndWithTheirRenderer) {
  struct Clipped : Renderer {
    void Draw(DrawList& list) override {
      // Nothing pops this clip. It must end with the renderer, or the blue sprite at x = 8 would
      // be cut away.
      list.PushClip({-4, -4, 4, 8});
      list.PushMask(Picture::Load("gallery/shapes.svg#disc"), {-3, -3, 6, 6}, 0.5f);
      list.Draw({}, {-9, -4, 18, 8}, kRed);
      list.PopMask();
      // With the mask popped, the clip alone still holds: the strip shows in full green from -4 to
      // 0.
      list.Draw({}, {-9, -4, 18, 1}, kGreen);
    }
  };
  SceneObject::Create("Clipped")->Add<Clipped>();
  Put(R"("size": 1, "color": "#0000ff")", {8, 0, 0});
  Shoot();
  EXPECT_THAT(At(-1, 0), LooksLike(Color{0.5f, 0, 0}));
  EXPECT_THAT(At(-3.5f, -3.5f), LooksLike(kGreen));
  EXPECT_THAT(At(8, 0), LooksLike(kBlue));
  // These are, in order, right of the clip, in a corner of the mask's square outside its disc, and
  // on the strip left of the clip.
  for (const Vec2& hidden : {Vec2(1, 0), Vec2(-2.7f, 2.7f), Vec2(-5, -3.5f)})
    EXPECT_THAT(At(hidden.x, hidden.y), LooksLike(kBlack));
}

TEST_F(RenderTest, CamerasKeepToTheirLayersAndViewports) {
  camera->layers = LayerMask::Of("Default");
  const auto inset = Put<Camera>(
      R"("size": 1, "order": 1, "viewport": [0.5, 0.5, 0.5, 0.5], "layers": ["UI"], "background": "#0000ff")",
      {0, 0, -10});
  // Only the inset sees the UI layer, so red appears in the upper right quarter alone, while green
  // is left to the main camera.
  Put(R"("size": [1, 40], "color": "#ff0000")")->object->layer = LayerNamed("UI");
  Put(R"("size": [40, 8], "color": "#00ff00")");
  Shoot();
  EXPECT_THAT(At(5, 2), LooksLike(kRed));
  EXPECT_THAT(At(5, -2), LooksLike(kGreen));
  EXPECT_THAT(At(9, 2), LooksLike(kBlue));
  // With no background of its own, the inset leaves what the main camera drew there.
  inset->background.reset();
  EXPECT_THAT(ShotAt(9, 2), LooksLike(kGreen));
}

TEST_F(RenderTest, AFilmIsCurrentInTheFirstFrameAndStaysWhenItsCameraStops) {
  // The studio stands at x = 50, far outside the main view, so what it sees can reach the screen
  // only by way of the film.
  const auto studio =
      Make(R"({"position": [50, 0, -10], "components": {"Camera": {"size": 1}, "RenderTexture": {"size": [64, 64]}}})");
  const Picture film = studio->Get<RenderTexture>()->Film();
  const auto model = Put(R"("image": "gallery/shapes.svg#quarters")", {50, 0, 0});
  Put(R"("size": 4)")->image = film;
  Put(R"("size": 0.1)", {50, 0, 0})->image = film;  // The camera sees its own film.
  Shoot();
  EXPECT_THAT(At(-1, 1), LooksLike(kRed));
  EXPECT_THAT(At(-1, -1), LooksLike(kBlue));
  // The model goes as well, so the red seen afterwards must come from the last film taken and not
  // from a new one.
  studio->SetActive(false);
  model->SetEnabled(false);
  EXPECT_THAT(ShotAt(-1, 1), LooksLike(kRed));
}

TEST_F(RenderTest, AFilmAndAMaskLongOutOfUseAreWholeAgainInTheFrameThatUsesThem) {
  const auto studio =
      Make(R"({"position": [50, 0, -10], "components": {"Camera": {"size": 1}, "RenderTexture": {"size": [64, 64]}}})");
  const auto model = Put(R"("image": "gallery/shapes.svg#quarters")", {50, 0, 0});
  const auto shown = Put(R"("size": 4)");
  shown->image = studio->Get<RenderTexture>()->Film();
  Put<SpriteMask>(R"("image": "gallery/shapes.svg#disc", "backOrder": 0, "frontOrder": 2)", {6, 0, 0});
  const auto masked =
      Put(R"("size": 3, "color": "#00ff00", "order": 1, "maskInteraction": "VisibleInside")", {6, 0, 0});
  EXPECT_THAT(ShotAt(-1, 1), LooksLike(kRed));
  EXPECT_THAT(At(6, 0), LooksLike(kGreen));

  // Long enough for both to give their memory back.
  shown->SetEnabled(false);
  masked->SetEnabled(false);
  for (int frame = 0; frame < 90; ++frame) Shoot();
  // The filmed scene changes while nobody shows the film. The first shot after must be blue
  // throughout: red would be the old film, black an empty one.
  model->SetEnabled(false);
  Put(R"("size": 2, "color": "#0000ff")", {50, 0, 0});
  shown->SetEnabled(true);
  masked->SetEnabled(true);
  EXPECT_THAT(ShotAt(-1, 1), LooksLike(kBlue));
  EXPECT_THAT(At(1, -1), LooksLike(kBlue));
  EXPECT_THAT(At(6, 0), LooksLike(kGreen));
  // The sprite is 3 wide, so it covers this point; just the restored mask can keep it away.
  EXPECT_THAT(At(6.9f, 0.9f), testing::Not(LooksLike(kGreen))) << "outside the disc";
}

TEST_F(RenderTest, AFilmAndAMaskGiveTheirMemoryBackOnlyOnceLongOutOfUse) {
  const auto studio =
      Make(R"({"position": [50, 0, -10], "components": {"Camera": {"size": 1}, "RenderTexture": {"size": [64, 64]}}})");
  const auto shown = Put(R"("size": 4)");
  shown->image = studio->Get<RenderTexture>()->Film();
  Put<SpriteMask>(R"("image": "gallery/shapes.svg#disc", "backOrder": 0, "frontOrder": 2)", {6, 0, 0});
  const auto masked = Put(R"("size": 3, "order": 1, "maskInteraction": "VisibleInside")", {6, 0, 0});
  Shoot();  // Makes the view's context current for a painter of the test's own.
  ScenePainter painter;
  Surface screen(Surface::Kind::Texture, 320, 180);
  // Each painting counts as one frame of use or disuse. With a painter and a surface of its own,
  // the test's counts are not disturbed by those of the view.
  const auto paint = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) painter.Paint(screen, TextureCache::Patience::Brief);
  };
  paint(1);
  EXPECT_EQ(painter.FilmsHeld(), 1);
  EXPECT_TRUE(screen.HoldsMask());
  shown->SetEnabled(false);
  masked->SetEnabled(false);
  // After 30 idle frames both are kept and after 70 both are gone, so the limit lies between.
  // Giving up sooner would mean making them anew whenever a sprite is hidden for a moment.
  paint(30);
  EXPECT_EQ(painter.FilmsHeld(), 1) << "out of sight only for a moment";
  EXPECT_TRUE(screen.HoldsMask());
  paint(40);
  EXPECT_EQ(painter.FilmsHeld(), 0);
  EXPECT_FALSE(screen.HoldsMask());
}

TEST_F(RenderTest, AFilmWithinAFilmIsWholeInTheFirstFrame) {
  // As in the book: each camera sees a layer of its own, and films the one inside it.
  camera->layers = LayerMask::Of("Default");
  const auto studio = [&](float x, std::string_view layer) {
    return Make(fmt::format(R"({{"position": [{}, 0, -10], "components": {{"Camera": {{"size": 1, "layers": ["{}"]}},
        "RenderTexture": {{"size": [64, 64]}}}}}})",
                            x, layer));
  };
  // The outer studio is made first although its film needs the inner one. Films must therefore be
  // painted in the order they depend on each other; in order of creation the page would be empty
  // in the first frame.
  const auto outer = studio(50, "Book");
  const auto inner = studio(100, "BookPage");
  Put(R"("image": "gallery/shapes.svg#quarters")", {100, 0, 0})->object->layer = LayerNamed("BookPage");
  const auto page = Put(R"("size": 2)", {50, 0, 0});
  page->image = inner->Get<RenderTexture>()->Film();
  page->object->layer = LayerNamed("Book");
  Put(R"("size": 4)")->image = outer->Get<RenderTexture>()->Film();
  // A plain sprite beside the films shows that the main view itself is still drawn properly after
  // them.
  Put(R"("image": "gallery/shapes.svg#disc", "color": "#00ff00")", {6, 0, 0});
  Shoot();
  EXPECT_THAT(At(-1, 1), LooksLike(kRed));
  EXPECT_THAT(At(-1, -1), LooksLike(kBlue));
  EXPECT_THAT(At(6, 0), LooksLike(kGreen));
}

TEST_F(RenderTest, AnOffscreenOpenedAsideDrawsOnThisThreadAndTakesTurnsWithAnother) {
  Put(R"("image": "gallery/shapes.svg#quarters", "size": 4)");
  std::future<std::unique_ptr<Offscreen>> coming = Offscreen::OpenAside();
  // Shoots while the other one may still be opening, so neither has to wait for the other to be
  // usable.
  Shoot();
  const std::unique_ptr<Offscreen> aside = coming.get();
  EXPECT_EQ(aside->Shot().pixels, shot.pixels);
  // Goes back to the first after the second has drawn. Each must put its own drawing state in
  // place again, and the pixels must agree exactly.
  Shoot();
  EXPECT_THAT(At(-1, 1), LooksLike(kRed));
  EXPECT_EQ(aside->Shot().pixels, shot.pixels);
}

TEST_F(RenderTest, LinesFollowTheirPointsAndGradient) {
  // The doubled point makes a piece of no length, which must neither break the line nor shift its
  // colours.
  const auto line = Put<LineRenderer>(
      R"("points": [[-4, 0], [0, 0], [0, 0], [2, 0], [4, 0], [4, 4]], "width": 1, "gradient": ["#ff0000", "#0000ff"])");
  Shoot();
  EXPECT_THAT(At(-4.3f, 0), LooksLike(kRed));
  // The gradient goes by length: this is 6 along a line of 12, hence half red and half blue.
  // Counted by points it would be further on.
  EXPECT_THAT(At(2, 0.3f), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(2, 0.7f), LooksLike(kBlack));
  // A tolerance of zero still drops the repeated point and those in the middle of a straight run.
  line->Simplify(0);
  EXPECT_THAT(line->points, testing::ElementsAre(Vec3(-4, 0, 0), Vec3(4, 0, 0), Vec3(4, 4, 0)));
}

TEST_F(RenderTest, ParticlesFlyAtTheSimulationsSpeedAndOutliveAStop) {
  const auto particles =
      Put<Particles>(R"("rate": 1, "life": 4, "direction": 0, "speed": 2, "size": 1, "simulationSpeed": 2)");
  // At double speed, 0.25 s are half a simulated second, so the stop comes after the first
  // particle and before the second.
  Pass(0.25);
  particles->Stop();
  Pass(0.75);
  Shoot();
  // Two simulated seconds at speed 2 bring the first particle to x = 4. A second one, born after
  // one simulated second, would now be at 2, which must be empty.
  EXPECT_THAT(At(4, 0), LooksLike(kWhite));
  EXPECT_THAT(At(2, 0), LooksLike(kBlack));
  // Three more simulated seconds make five, past the life of 4, and with the last particle gone
  // the playing ends.
  Pass(1.5);
  EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(RenderTest, APictureThatTheRasteriserRefusesIsOneFaultAndTheRestIsDrawn) {
  WriteContent("twice.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><g id="a" id="b"/></svg>)");
  Put(R"("image": "twice.svg")");
  Put(R"("size": 1, "color": "#ff0000")");
  // The picture is met in two shots but may be reported once only, and the sprite after it must
  // still be drawn. It is refused because XML forbids giving an attribute twice.
  Shoot();
  EXPECT_THAT(ShotAt(0, 0), LooksLike(kRed));
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("twice.svg")));
}

using TextureCacheTest = DrawingTest;

TEST_F(TextureCacheTest, PicturesOutOfSightGiveUpTexturesBeyondTheirAllowanceLongestUnseenFirst) {
  std::vector<SharedSource> sources;
  for (int i = 0; i < 4; ++i) sources.push_back(MakePixelSource(Bitmap(30, 30)));
  const auto frame = [](TextureCache& cache, std::initializer_list<const SharedSource*> drawn) {
    cache.BeginFrame(TextureCache::Patience::Complete, 1);
    for (const SharedSource* source : drawn) EXPECT_NE(cache.Find(*source, 1), nullptr);
  };
  int64_t one = 0;
  {
    // Measures what one texture takes, so that the sums below need not assume how it is stored.
    TextureCache probe;
    frame(probe, {&sources[0]});
    one = probe.BytesHeld();
  }
  ASSERT_GT(one, 0);

  // Room for two idle textures. What the current or the previous frame drew does not count against
  // it, so the first empty frame leaves 2 + 1 and the second, when the last drawn is idle too,
  // leaves 2.
  TextureCache cache(2 * one);
  for (const SharedSource& source : sources) frame(cache, {&source});
  frame(cache, {});
  EXPECT_EQ(cache.BytesHeld(), 3 * one) << "the last drawn stays, and the two seen most lately";
  frame(cache, {});
  EXPECT_EQ(cache.BytesHeld(), 2 * one);

  frame(cache, {&sources[0], &sources[1], &sources[2], &sources[3]});
  frame(cache, {&sources[0], &sources[1], &sources[2], &sources[3]});
  EXPECT_EQ(cache.BytesHeld(), 4 * one) << "what a frame draws is kept, however much it is";

  // With no allowance at all, a size must go as soon as it is idle, even while another size of the
  // same picture is in use.
  TextureCache sizes(0);
  const auto sized = [&](float scale) {
    sizes.BeginFrame(TextureCache::Patience::Complete, 1);
    return sizes.Find(sources[0], scale);
  };
  ASSERT_NE(sized(1), nullptr);
  const Texture* small = sized(0.25f);
  ASSERT_NE(small, nullptr);
  EXPECT_LT(small->size.x, 30);
  EXPECT_EQ(sized(0.25f), small);
  EXPECT_LT(sizes.BytesHeld(), one) << "a size no longer drawn with is idle too";

  TextureCache near;
  const auto nearSized = [&](float scale) {
    near.BeginFrame(TextureCache::Patience::Complete, 1);
    return near.Find(sources[0], scale);
  };
  const Texture* smaller = nearSized(0.75f);
  ASSERT_NE(smaller, nullptr);
  ASSERT_LT(smaller->size.x, 30);
  const Texture* full = nearSized(1);
  ASSERT_EQ(full->size.x, 30);
  nearSized(1);
  EXPECT_EQ(near.BytesHeld(), one) << "the size just above serves as well, so the smaller one goes at once";
  // The smaller size is not made again: asked for 0.75, the cache hands out the full one it still
  // holds.
  EXPECT_EQ(nearSized(0.75f), full);
}

TEST_F(TextureCacheTest, ASharperSizeReplacesTheSmallerAsItComesButNotInAFrameThatDrawsWithIt) {
  WriteContent("plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect
      width="200" height="200" fill="#ff0000"/></svg>)");
  const SharedSource source = Picture::Load("plain.svg").Source();
  const auto side = [](const Texture* texture) { return texture ? static_cast<int>(texture->size.x) : 0; };
  // A frame that waits for everything; with `provisional`, it is collected again once anything comes in.
  const auto frame = [&](TextureCache& cache, float scale, bool provisional) {
    cache.BeginFrame(TextureCache::Patience::Complete, 1);
    const TextureCache::Provisional collecting(cache, provisional);
    // The width is read before the wait, since the wait may let go of the texture that was handed
    // out.
    const int handedOut = side(cache.Find(source, scale));
    cache.AwaitMissing();
    return handedOut;
  };
  for (const bool provisional : {false, true}) {
    TextureCache cache;
    frame(cache, 0.75f, false);
    const int64_t smaller = cache.BytesHeld();
    ASSERT_GT(smaller, 0);
    ASSERT_LT(side(cache.Find(source, 0.75f)), 200);

    const int standIn = frame(cache, 1, provisional);
    const int64_t both = cache.BytesHeld();
    EXPECT_EQ(side(cache.Find(source, 1)), 200) << provisional;
    if (provisional) {
      EXPECT_EQ(standIn, 0) << "it is waited for, and what is collected now is collected again";
      // 200 pixels and two more each way, at 4 bytes a pixel: the sharper size and nothing else.
      EXPECT_EQ(both, 202 * 202 * 4) << "the smaller one went as the sharper one came";
    } else {
      EXPECT_LT(standIn, 200) << "what is collected now is drawn, so the smaller one stands in";
      EXPECT_GT(both, 202 * 202 * 4) << "and is held as long as the frame draws with it";
      frame(cache, 1, false);
      EXPECT_EQ(cache.BytesHeld(), 202 * 202 * 4) << "the next frame has no need of it";
    }
  }
}

TEST_F(TextureCacheTest, APictureAwaitedTwiceOverWhileItsSmallerSizeComesIsCollectedOnce) {
  // Many small shapes, so that even its smallest size takes the painters a while: the frames below ask for it sooner.
  std::string plain = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200"
      height="200" fill="#ff0000"/>)";
  for (int i = 0; i < 40'000; ++i)
    plain += fmt::format(R"(<circle cx="{}" cy="{}" r="3" fill="#ff0000"/>)", i % 200, i / 200);
  WriteContent("plain.svg", plain + "</svg>");
  // So large that while it is painted, no other large picture is.
  WriteContent("huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="3000"><rect
      width="4000" height="3000" fill="#0000ff"/></svg>)");
  const SharedSource source = Picture::Load("plain.svg").Source();
  const SharedSource huge = Picture::Load("huge.svg").Source();
  TextureCache cache;
  // Seen small first, then by two sprites just larger, in a frame that waits for both: the larger size replaces the
  // smaller as it comes, while the second sprite still awaits the smaller.
  cache.BeginFrame(TextureCache::Patience::Brief, 0.5f);
  // Asked for first, so that it keeps the painters busy while the sizes of the other picture queue
  // up.
  cache.Find(huge, 1);
  EXPECT_EQ(cache.Find(source, 0.5f), nullptr);
  cache.BeginFrame(TextureCache::Patience::Complete, 0.5f);
  EXPECT_EQ(cache.Find(source, 0.7f), nullptr);
  // The second request for the same size must join the first. Collecting the picture twice would
  // touch the smaller size after it had been replaced.
  EXPECT_EQ(cache.Find(source, 0.7f), nullptr);
  // Gives the painters time to finish both sizes, so that the wait finds them ready together.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  cache.AwaitMissing();
  const Texture* texture = cache.Find(source, 0.7f);
  ASSERT_NE(texture, nullptr);
  // Sizes come in steps, and 0.7 is served by the one at about 0.707: 200 × 0.707 = 141.
  EXPECT_EQ(texture->size.x, 141);
}

TEST_F(TextureCacheTest, ALargeSizeIsPaintedOnlyOnceTheViewHasStayedAtItAWhile) {
  WriteContent("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="1200"><rect
      width="2000" height="1200" fill="#00ff00"/></svg>)");
  const SharedSource source = Picture::Load("wide.svg").Source();
  // Frames at `scale`, about as far apart as a window's, until the picture is drawn `wanted` pixels wide; `usual` is
  // the scale of a picture that nothing scales.
  const auto framesUntil = [&](TextureCache& cache, float usual, float scale, int wanted) {
    // A size that never comes ends in -1 after 20 seconds, which fails the checks below instead of
    // hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frames = 0; std::chrono::steady_clock::now() < giveUp; ++frames) {
      cache.BeginFrame(TextureCache::Patience::Brief, usual);
      const Texture* texture = cache.Find(source, scale);
      cache.AwaitMissing();
      if (texture && static_cast<int>(texture->size.x) == wanted) return frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "never drawn " << wanted << " pixels wide";
    return -1;
  };
  TextureCache cache;
  // The step may lie a little to either side of the scale: 0.3 of 2000 would be 600 and gets 595,
  // while 0.7 would be 1400 and gets 1414.
  ASSERT_GE(framesUntil(cache, 0.5f, 0.3f, 595), 0);
  // The count starts anew with the change of scale, so it tells how many frames the view had to
  // stay there before the sharper size was drawn.
  const int toMedium = framesUntil(cache, 0.5f, 0.7f, 1414);
  EXPECT_GE(toMedium, 12) << "a size passed through in a moment is not painted";
  EXPECT_LT(toMedium, 90);
  EXPECT_GE(framesUntil(cache, 0.5f, 1, 2000), 90) << "nor is a large one seen for less than a second and a half";

  // A new cache, so that the full size is not already there from the run above.
  TextureCache usualCache;
  ASSERT_GE(framesUntil(usualCache, 1, 0.3f, 595), 0);
  EXPECT_LT(framesUntil(usualCache, 1, 1, 2000), 90) << "but a large one at the screen's usual size is";
}

}  // namespace
