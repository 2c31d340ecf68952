/*
 * Opens sound files through libsndfile, refuses those outside its limits, and gives their length
 * from the header or their samples as 16-bit values.
 */
#include "engine/audio/sound_file.h"

#include <mutex>
#include <sndfile.hh>
#include <stdexcept>

namespace {

constexpr sf_count_t kMostFrames = 48'000 * 600;  // Ten minutes: clips are held in memory whole.
constexpr int kMostChannels = 2;

SndfileHandle Open(const std::filesystem::path& file) {
  // libsndfile keeps the outcome of opening in a global.
  static std::mutex opening;
  // Held until the error has been read, or another thread's opening could replace it.
  const std::lock_guard lock(opening);
  SndfileHandle sound(file.c_str());
  if (sound.error() != SF_ERR_NO_ERROR) throw std::runtime_error(sound.strError());
  if (sound.channels() > kMostChannels) throw std::runtime_error("it has more than two channels");
  // The limit counts frames, so it also bounds the memory for decoding: at most 28,800,000 frames
  // of two 2-byte channels, which is 115,200,000 bytes.
  if (sound.frames() <= 0 || sound.frames() > kMostFrames)
    throw std::runtime_error("it is empty, cut short or too long");
  return sound;
}

}  // namespace

float MeasureSoundFile(const std::filesystem::path& file) {
  const SndfileHandle sound = Open(file);
  return static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
}

SoundSamples DecodeSoundFile(const std::filesystem::path& file) {
  SndfileHandle sound = Open(file);
  SoundSamples samples{.channels = sound.channels(), .rate = sound.samplerate(), .values = {}};
  samples.values.resize(sound.frames() * sound.channels());
  const sf_count_t frames = sound.readf(samples.values.data(), sound.frames());
  if (frames <= 0) throw std::runtime_error("its samples cannot be decoded");
  // `readf` counts frames, not single values; if it gave fewer than the header promised, the rest
  // is cut off.
  samples.values.resize(frames * sound.channels());
  return samples;
}
