/*
 * Loads a sound file when it is needed, into a Data that the copies of a clip share: the length
 * comes from the header, and the samples are decoded when they are asked for. Length and Samples
 * turn a failure into a logged, silent clip, while Load passes it on to the request.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kExtension = ".ogg";

[[maybe_unused]] const bool kChecked = AddContentCheck(kExtension, [](const std::string& path) {
  ContentError::At(path, [&] { MeasureSoundFile(Content::OnDisk(path)); });
});

}  // namespace

struct AudioClip::Data {
  void Read(bool withSamples) {
    if (!length) length = MeasureSoundFile(file);
    if (withSamples && !samples) samples = DecodeSoundFile(file);
  }

  void ReadOrGiveUp(bool withSamples) {
    if (corrupt) return;
    try {
      Read(withSamples);
    } catch (const std::exception& error) {
      corrupt = true;
      // Overrides a length that was read before the samples failed, and gives Length a value to
      // return.
      length = 0;
      Log::Error("{}: {}", path, error.what());
    }
  }

  std::string path;
  std::filesystem::path file;
  std::optional<float> length;
  std::optional<SoundSamples> samples;
  bool corrupt = false;
};

AudioClip AudioClip::At(const std::string& path) {
  AudioClip clip;
  clip.data = std::make_shared<Data>(Data{.path = path, .file = Content::OnDisk(path)});
  return clip;
}

Request<AudioClip> AudioClip::Load(const std::string& path) {
  if (!Content::Exists(path)) return Request<AudioClip>::Failure(fmt::format("there is no file \"{}\"", path));
  // Whether there is a speaker is settled on the calling thread; without one the worker measures
  // the file and leaves the samples undecoded.
  return Request<AudioClip>::OnWorker([clip = At(path), heard = Speaker::Current() != nullptr] {
    ContentError::At(clip.data->path, [&] { clip.data->Read(heard); });
    return clip;
  });
}

std::string AudioClip::Name() const { return data ? data->file.stem().string() : ""; }

float AudioClip::Length() const {
  if (!data) return 0;
  data->ReadOrGiveUp(false);
  return *data->length;
}

const SoundSamples* AudioClip::Samples() const {
  if (!data) return nullptr;
  data->ReadOrGiveUp(true);
  // The pointer leads into the shared Data, so a copy of the clip must live for as long as it is
  // used.
  return data->samples ? &*data->samples : nullptr;
}

void AudioClip::ReadFrom(const Value& value, ReadContext& /*context*/) {
  *this = value.IsNull() ? AudioClip() : At(Content::LocateValue(value, kExtension));
}
