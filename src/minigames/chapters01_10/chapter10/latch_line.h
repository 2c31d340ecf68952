// A grid of grooves with latches on some. One line, drawn without lifting the finger and never twice along a groove,
// must close them all.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class LineRenderer;

class SpojnicaWitnessPoint_10_5 : public Component {
 public:
  static void Describe(ClassInfo<SpojnicaWitnessPoint_10_5>& info);

  /// Empty where there is no groove.
  Ref<SpojnicaWitnessPoint_10_5> left, right, up, down;
};

/// A latch, whose first two children slide together.
class SpojniceAnim_10_5 : public Component {
 public:
  static void Describe(ClassInfo<SpojniceAnim_10_5>& info);
  void Validate() override;
  void OnStart() override;

  void Connect();
  void Disconnect();

 private:
  void StartSlide(std::string_view busyPart, Vec2 one, Vec2 two);
  Routine Slide(Vec2 one, Vec2 two);

  /// How far each half moves to close.
  Vec2 desiredPosOne{0}, desiredPosTwo{0};
  Ref<MiniGameInputController> instance;

  Vec2 startPosOne{0}, startPosTwo{0};
  RoutineHandle slide;
};

class SpojnicaWitness_10_5 : public MiniGameInputController {
 public:
  using Point = Ref<SpojnicaWitnessPoint_10_5>;

  /// A groove.
  struct Connections {
    /// In either direction.
    bool Joins(Point one, Point other) const;

    Point firstDot, secondDot;
  };
  /// A groove that the line must take.
  struct FinalConnections {
    static void Describe(ClassInfo<FinalConnections>& info);

    Point firstDot, secondDot;
    Ref<SpojniceAnim_10_5> animController;
    bool connected = false;
  };

  static void Describe(ClassInfo<SpojnicaWitness_10_5>& info);
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  enum Way { kRight, kLeft, kUp, kDown };

  bool IsDrawing() const { return !spojnice.empty(); }
  /// The finger's offset from the line's last point, measured that way.
  float Pull(Way way, Vec3 finger) const;
  void AddLine(Point start, Vec3 finger);
  /// Where the live segment ends: level or upright, and on the board.
  Vec3 ClampMousePos(Vec3 finger) const;
  void ConnectToPoint(Way way, Vec3 finger);
  bool isConnectable(const Connections& step) const;
  void RemoveLine(Vec3 finger);
  void SetLatches(const Connections& step, bool connected);
  void BreakLine();
  void CheckFinish();
  void Finish();

  /// It has no points, and draws in world space.
  Ref<LineRenderer> lineRendererSample;
  Ref<SceneObject> lineRenderersHolder;
  /// Shown on a skip.
  Ref<SceneObject> lineRendererFinished;
  std::vector<FinalConnections> finalConnections;

  /// The line's points, each with the segment that leaves it. The last segment is live: it follows the finger.
  std::vector<Point> spojnice;
  std::vector<Ref<LineRenderer>> lineRenderers;
  /// The steps between them, each with the way back.
  std::vector<Connections> connections;
  std::vector<Way> comeFromIDs;
  bool finished = false;
};
