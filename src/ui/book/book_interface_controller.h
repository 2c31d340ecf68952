// BookInterfaceController: the main menu as a book, with its pages, its tabs and its turning leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics.h"
#include "ui/book/page_turns.h"

class Animator;
class Camera;
class Group;
class MainMenuScreen;
class Mask;

/// The book is shown while this is enabled. It has two sets of pages: the short one that the game ships with, and a
/// longer one for desktop stores.
class BookInterfaceController : public Component {
 public:
  using PageId = BookPage;

  static void Describe(ClassInfo<BookInterfaceController>& info);
  static inline Instance<BookInterfaceController> instance;

  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Highlights a tab. The level preview runs only under the first.
  void SelectButton(int index);
  void SelectButtonSteam(int index);
  void ShowPage(PageId id);
  /// Turns to the page and highlights its tab.
  void ShowPage(int id);
  void ShowPageSteam(PageId id);
  /// Enlarges the first page as the player enters a level, or puts it back.
  void SetPlaySection(bool scaled);
  void RefreshPlaySection() {}
  /// Enters the level by the book camera's own move, after which the book stays dark.
  void PlayButtonClicked();
  void MoreGames();

  void ObjectClicked(RayHit releasedObject);
  /// Also knows the tabs of the desktop set.
  void ObjectClicked(const std::string& releasedObject);
  RayHit RaycastCollider2d(Vec3 pos) const;

 private:
  using Pages = std::vector<Ref<Group>>;
  using Tabs = std::vector<Ref<Animator>>;

  void SetBookForAspect();
  void SetPreviewRunning(bool running) const;
  void StartTurn(PageId id, std::span<const PageTurn> turns, const Pages& pages);
  Routine TurnPage(PageTurn turn, Pages pages);
  Routine FadePage(Ref<Group> page, float from, float to);
  Routine ScalePlaySection();
  Routine AnimateLevelEntry();
  void ShortSetTabClicked(const std::string& name);

  Ref<SceneObject> bookHolder, bookBlocker;
  Ref<Camera> bookCamera;
  Ref<MainMenuScreen> mainMenuScreen;
  Ref<Animator> mainPageAnim, shopPageAnim;
  Pages bookInterfaces, bookInterfacesSteam;
  std::vector<Ref<Mask>> masks;
  PageId currentPage = PageId::MAIN;

  Ref<SceneObject> buttonsHolder, buttonsHolder43;
  Tabs selectionButtons, selectionButtons43;
  Tabs selectionButtonsSteam, selectionButtons43Steam, selectionButtonsPro, selectionButtons43Pro;

  float maxAspect = 2.16f;
  int iPadOffset = 186;
  float calculatedScaleForPages = 1, scaledSizeForPlaySection = 1;
  bool alreadySet = false, isSquareScreen = false;

  float clickAllowedTime = 0.7f;
  /// In squared world units.
  float clickDelta = 0.6f;
  double pressedTime = 0;
  Vec3 pressedWorldPosition{0};
  bool pressedOnObject = false;
};

/// Marks the play section in content; it has nothing to do.
class PlaySectionRefresh : public Component {};
