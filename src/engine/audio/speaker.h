// The way out for sound, through OpenAL: the sound card, or memory for a test to listen to.
#pragma once

#include <memory>
#include <vector>

struct SoundSamples;

/// Only one may be open at a time.
class Speaker {
 public:
  /// The system's default device; null when there is none.
  static std::shared_ptr<Speaker> OpenDevice();
  /// A speaker that plays only when `Listen` is called.
  static std::shared_ptr<Speaker> OpenLoopback();

  /// Where every source plays, until the engine ends. With none the game runs silent.
  static void Use(std::shared_ptr<Speaker> speaker);
  static const std::shared_ptr<Speaker>& Current();

  struct Handles;
  explicit Speaker(std::unique_ptr<Handles> opened);
  ~Speaker();

  /// Plays a loopback speaker on for a while and returns the mono samples, -1 to 1.
  std::vector<float> Listen(double seconds);

 private:
  std::unique_ptr<Handles> handles;
};

/// One sounding of a clip, which ends when this is destroyed. It starts paused.
class Voice {
 public:
  Voice(std::shared_ptr<Speaker> output, const SoundSamples& samples, float fromSeconds);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Set(float gain, bool loop);
  void SetPaused(bool paused);
  bool Finished() const;

 private:
  std::shared_ptr<Speaker> speaker;  // Keeps the device open.
  unsigned buffer = 0;
  unsigned source = 0;
};
