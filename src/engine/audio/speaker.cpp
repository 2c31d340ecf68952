/*
 * Owns the OpenAL device and context and plays decoded clips on them. A Speaker is opened on the
 * default device, or on a loopback device from which Listen fetches the mixed sound as numbers.
 * Either way opening makes its context current, and the calls of the voices go to the current
 * context. A Voice shares ownership of its speaker, so the device stays open at least until its
 * voices are gone.
 */
#include "engine/audio/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound_file.h"
#include "engine/core/static.h"

namespace {

constexpr int kLoopbackRate = 22'050;

Static<std::shared_ptr<Speaker>> current;

// Extensions are not linked but looked up.
template <typename Function>
Function Extension(const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

ALint StateOf(ALuint source) {
  // The preset answer stands if the query fails, so a source that does not exist counts as
  // stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

struct Speaker::Handles {
  ALCdevice* device;
  ALCcontext* context;

  static std::shared_ptr<Speaker> Open(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
      // Open has taken over the device, so it must close it when no context can be made.
      alcCloseDevice(device);
      return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_shared<Speaker>(std::make_unique<Handles>(Handles{device, context}));
  }
};

std::shared_ptr<Speaker> Speaker::OpenDevice() {
  // Nothing has a place in space, so filtering for headphones would only colour the sound.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Handles::Open(alcOpenDevice(nullptr), attributes);
}

std::shared_ptr<Speaker> Speaker::OpenLoopback() {
  const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return open == nullptr ? nullptr : Handles::Open(open(nullptr), attributes);
}

void Speaker::Use(std::shared_ptr<Speaker> speaker) { current = std::move(speaker); }

const std::shared_ptr<Speaker>& Speaker::Current() { return current; }

Speaker::Speaker(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {}

Speaker::~Speaker() {
  // The order matters: the context is let go before it is destroyed, and its device closes last.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles->context);
  alcCloseDevice(handles->device);
}

std::vector<float> Speaker::Listen(double seconds) {
  // Half a second gives 11,025 samples, one float per frame as the loopback is mono. Rendering
  // them moves the playing sources on by that time.
  std::vector<float> samples(static_cast<size_t>(seconds * kLoopbackRate));
  const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
  render(handles->device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

// When OpenAL runs out of sources the calls below fail harmlessly, and the voice counts as finished.
Voice::Voice(std::shared_ptr<Speaker> output, const SoundSamples& samples, float fromSeconds)
    : speaker(std::move(output)) {
  alGenBuffers(1, &buffer);
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(samples.values.front())), samples.rate);
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, fromSeconds);
}

Voice::~Voice() {
  // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
  alDeleteSources(1, &source);
  alDeleteBuffers(1, &buffer);
}

void Voice::Set(float gain, bool loop) {
  alSourcef(source, AL_GAIN, gain);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::SetPaused(bool paused) {
  const ALint state = StateOf(source);
  if (paused && state == AL_PLAYING) alSourcePause(source);
  // A new voice is in AL_INITIAL and gets its start here. A stopped one is left alone, or the end
  // of a pause would play it again; so is a playing one, which alSourcePlay would restart from the
  // beginning.
  if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
}

bool Voice::Finished() const { return StateOf(source) == AL_STOPPED; }
