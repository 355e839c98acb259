#include "platform/media/openal/OpenAlOutput.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/media/sound/GameClips.h"
#include "platform/base/Log.h"

namespace railhead {

namespace {
void setParams(ALuint source, const AudioOutput::Voice& v) {
  alSourcef(source, AL_GAIN, v.gain);
  alSourcef(source, AL_PITCH, v.pitch);
  // Positions are already relative to the listener; OpenAL looks down -z where we look down +z.
  alSource3f(source, AL_POSITION, v.position.x, v.position.y, -v.position.z);
}
}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::open() {
#ifndef __EMSCRIPTEN__
  // The library's own complaints about each missing backend would bury our one line; anyone
  // who wants them sets the variable.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
#endif
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log("sound: no audio device on this machine; the game plays silently");
    return nullptr;
  }
  return onDevice(device, nullptr);
}

bool OpenAlOutput::connect(ALCdevice* device, const ALCint* attributes, ALCcontext*& context) {
  context = alcCreateContext(device, attributes);
  if (context && alcMakeContextCurrent(context)) return true;
  log("sound: the audio device refused a context; the game plays silently");
  if (context) alcDestroyContext(context);
  context = nullptr;
  alcCloseDevice(device);
  return false;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::onDevice(ALCdevice* device, const ALCint* contextAttributes) {
  if (!device) return nullptr;
  ALCcontext* context = nullptr;
  if (!connect(device, contextAttributes, context)) return nullptr;
  std::unique_ptr<OpenAlOutput> output(new OpenAlOutput(device, context));
  log("sound: " + std::to_string(output->voiceCount()) + " voices, " + std::to_string(output->bank_.size()) +
      " clips to make over the first frames");
  return output;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openAtFirstGesture(DeviceOpener openDevice,
                                                               std::vector<ALCint> contextAttributes) {
  std::unique_ptr<OpenAlOutput> output(new OpenAlOutput(nullptr, nullptr));
  output->deferred_ = true;
  output->openDevice_ = std::move(openDevice);
  output->contextAttributes_ = std::move(contextAttributes);
  if (!output->contextAttributes_.empty() && output->contextAttributes_.back() != 0) output->contextAttributes_.push_back(0);
  log("sound: " + std::to_string(output->bank_.size()) +
      " clips to make over the first frames; the audio device opens at the first touch");
  return output;
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context)
    : bank_(gameClipRecipes()), waiting_(kVoices), buffers_(static_cast<size_t>(bank_.size()), 0),
      peaks_(static_cast<size_t>(bank_.size()), 1.0f) {
  if (device) attach(device, context);
}

void OpenAlOutput::attach(ALCdevice* device, ALCcontext* context) {
  device_ = device;
  context_ = context;
  // The mixer attenuates by distance itself (and the voice cap ranks voices by what is
  // heard); OpenAL only places each voice around the listener.
  alDistanceModel(AL_NONE);
  for (int i = 0; i < kVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;  // the device has fewer voices: use what it has
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    sources_.push_back(source);
  }
  waiting_.resize(sources_.size());
  alListenerf(AL_GAIN, masterGain_);
  for (const auto& [clip, made] : unsent_) upload(clip, made);
  unsent_.clear();
  for (size_t v = 0; v < waiting_.size(); ++v) {
    Waiting& w = waiting_[v];
    if (w.clip < 0 || !bank_.made(w.clip)) continue;
    int clip = w.clip;
    w.clip = -1;
    play(static_cast<int>(v), clip, true, w.params);
  }
}

void OpenAlOutput::openDeferred() {
  // One try: a machine without a device now has none at the next touch either.
  deferred_ = false;
  ALCdevice* device = openDevice_ ? openDevice_() : alcOpenDevice(nullptr);
  ALCcontext* context = nullptr;
  if (!device) log("sound: no audio device on this machine; the game plays silently");
  if (device && connect(device, contextAttributes_.empty() ? nullptr : contextAttributes_.data(), context))
    attach(device, context);
  if (!attached()) {
    unsent_.clear();
    for (Waiting& w : waiting_) w.clip = -1;
  }
}

void OpenAlOutput::load(int clip, SoundClip made) {
  float peak = 0.0f;
  for (int16_t x : made.samples) peak = std::max(peak, std::abs(static_cast<float>(x)) / 32768.0f);
  peaks_[static_cast<size_t>(clip)] = peak;
  if (attached()) upload(clip, made);
  else if (deferred_) unsent_.emplace_back(clip, std::move(made));
}

void OpenAlOutput::upload(int clip, const SoundClip& made) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, made.samples.data(), static_cast<ALsizei>(made.samples.size() * sizeof(int16_t)),
               SoundClip::kSampleRate);
  if (alGetError() != AL_NO_ERROR) {
    logWarning(std::string("sound: the device refused the clip \"") + bank_.name(clip) + "\"; it stays silent");
    alDeleteBuffers(1, &buffer);
    return;
  }
  buffers_[static_cast<size_t>(clip)] = buffer;
}

void OpenAlOutput::prepare(double seconds) {
  if (bank_.allMade() || (!attached() && !deferred_)) return;
  auto began = std::chrono::steady_clock::now();
  auto spent = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  do {
    int clip = -1;
    SoundClip made;
    if (!bank_.step(clip, made)) continue;
    load(clip, std::move(made));
    if (!attached()) continue;  // the loops waiting for it begin when the device opens
    for (size_t v = 0; v < waiting_.size(); ++v) {
      if (waiting_[v].clip != clip) continue;
      waiting_[v].clip = -1;
      play(static_cast<int>(v), clip, true, waiting_[v].params);
    }
  } while (!bank_.allMade() && spent() < seconds);
  makingSeconds_ += spent();
  if (bank_.allMade())
    log("sound: " + std::to_string(bank_.size()) + " clips made in " +
        std::to_string(static_cast<int>(makingSeconds_ * 1000.0 + 0.5)) + " ms over the first frames");
}

OpenAlOutput::~OpenAlOutput() {
  if (!attached()) return;
  alcMakeContextCurrent(context_);
  for (ALuint s : sources_) alSourceStop(s);
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (ALuint b : buffers_)
    if (b) alDeleteBuffers(1, &b);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

float OpenAlOutput::clipPeak(int clip) const {
  return clip >= 0 && clip < bank_.size() ? peaks_[static_cast<size_t>(clip)] : 1.0f;
}

void OpenAlOutput::start(int voice, int clip, bool loop, const Voice& params) {
  if (!valid(voice) || clip < 0 || clip >= bank_.size()) return;
  stop(voice);
  if (!attached()) {
    // Nothing is heard before the device opens: a loop begins when it does, a moment is gone.
    if (loop) {
      waiting_[static_cast<size_t>(voice)] = Waiting{clip, params};
      bank_.want(clip);
    }
    return;
  }
  if (!bank_.made(clip)) {
    if (loop) {
      // A loop may begin a few frames late; making a piece of music here would stall this one.
      waiting_[static_cast<size_t>(voice)] = Waiting{clip, params};
      bank_.want(clip);
      return;
    }
    // A one-shot marks a moment and cannot wait; the short ones take a millisecond or two.
    auto began = std::chrono::steady_clock::now();
    load(clip, bank_.makeNow(clip));
    makingSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }
  play(voice, clip, loop, params);
}

void OpenAlOutput::play(int voice, int clip, bool loop, const Voice& params) {
  ALuint buffer = buffers_[static_cast<size_t>(clip)];
  if (!buffer) return;  // refused by the device
  ALuint source = sources_[static_cast<size_t>(voice)];
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  setParams(source, params);
  alSourcePlay(source);
}

void OpenAlOutput::update(int voice, const Voice& params) {
  if (!valid(voice)) return;
  Waiting& w = waiting_[static_cast<size_t>(voice)];
  if (w.clip >= 0) w.params = params;
  else if (attached()) setParams(sources_[static_cast<size_t>(voice)], params);
}

void OpenAlOutput::stop(int voice) {
  if (!valid(voice)) return;
  waiting_[static_cast<size_t>(voice)].clip = -1;
  if (!attached()) return;
  ALuint source = sources_[static_cast<size_t>(voice)];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

bool OpenAlOutput::finished(int voice) const {
  if (!valid(voice)) return true;
  if (waiting_[static_cast<size_t>(voice)].clip >= 0) return false;
  if (!attached()) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[static_cast<size_t>(voice)], AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

void OpenAlOutput::setMasterGain(float gain) {
  masterGain_ = gain;
  if (attached()) alListenerf(AL_GAIN, gain);
}

void OpenAlOutput::resumeAfterGesture() {
  if (deferred_) openDeferred();
#ifdef __EMSCRIPTEN__
  // The page's audio context starts suspended, and a browser lets it run only when asked from
  // inside a gesture's handler, which is where this is called from (on every gesture: a
  // browser may refuse an early one, such as a touch that became a scroll).
  EM_ASM({
    for (var id in AL.contexts) {
      var context = AL.contexts[id].audioCtx;
      if (context && context.state !== 'running') context.resume();
    }
  });
#endif
}

}  // namespace railhead
