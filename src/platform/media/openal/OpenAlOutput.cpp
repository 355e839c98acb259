#include "platform/media/openal/OpenAlOutput.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/base/Log.h"

namespace railhead {

namespace {
void setParams(ALuint source, const AudioOutput::Voice& v) {
  alSourcef(source, AL_GAIN, v.gain);
  alSourcef(source, AL_PITCH, v.pitch);
  // Positions are already relative to the listener; OpenAL looks down -z where we look down +z.
  alSource3f(source, AL_POSITION, v.position.x, v.position.y, -v.position.z);
}

ALCdevice* openDefaultDevice() {
#ifndef __EMSCRIPTEN__
  // The library's own complaints about each missing backend would bury our one line; anyone
  // who wants them sets the variable.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
#endif
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) log("sound: no audio device on this machine; the game plays silently");
  return device;
}
}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(Readiness readiness) {
  if (readiness == Readiness::FrameByFrame) {
    std::unique_ptr<OpenAlOutput> output(new OpenAlOutput());
    output->deviceWanted_ = true;
    return output;
  }
  ALCdevice* device = openDefaultDevice();
  return device ? onDevice(device, nullptr, readiness) : nullptr;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::onDevice(ALCdevice* device, const ALCint* contextAttributes,
                                                     Readiness readiness) {
  if (!device) return nullptr;
  std::unique_ptr<OpenAlOutput> output(new OpenAlOutput());
  if (!output->attach(device, contextAttributes)) return nullptr;
  // Known before anyone asks: a mixer sizes itself by it.
  output->voices_ = static_cast<int>(output->sources_.size());
  if (readiness == Readiness::AtOnce)
    while (output->prepareNext()) {
    }
  return output;
}

OpenAlOutput::OpenAlOutput()
    : waiting_(kVoices), recipes_(gameClipRecipes()), buffers_(recipes_.size(), 0), made_(recipes_.size(), false) {}

bool OpenAlOutput::attach(ALCdevice* device, const ALCint* contextAttributes) {
  ALCcontext* context = alcCreateContext(device, contextAttributes);
  if (!context || !alcMakeContextCurrent(context)) {
    log("sound: the audio device refused a context; the game plays silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  context_ = context;
  // The mixer attenuates by distance itself (and the voice cap ranks voices by what is
  // heard); OpenAL only places each voice around the listener.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, masterGain_);
  for (int i = 0; i < kVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;  // the device has fewer voices: use what it has
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    sources_.push_back(source);
  }
  return true;
}

bool OpenAlOutput::prepareNext() {
  if (silent_) return false;
  if (deviceWanted_) {
    deviceWanted_ = false;
    ALCdevice* device = openDefaultDevice();
    silent_ = !device || !attach(device, nullptr);
    if (!silent_) log("sound: " + std::to_string(sources_.size()) + " voices; the clips are made frame by frame");
    return !silent_;
  }
  if (madeCount_ == recipes_.size()) return false;
  size_t next = recipes_.size();
  for (const Waiting& w : waiting_)
    if (w.clip >= 0) next = std::min(next, static_cast<size_t>(w.clip));
  for (size_t i = 0; next == recipes_.size() && i < recipes_.size(); ++i)
    if (!made_[i]) next = i;
  makeClip(next);
  for (size_t voice = 0; voice < waiting_.size(); ++voice) {
    Waiting w = waiting_[voice];
    if (w.clip == static_cast<int>(next)) play(static_cast<int>(voice), w.clip, w.loop, w.params);
  }
  if (madeCount_ == recipes_.size())
    log("sound: " + std::to_string(recipes_.size()) + " clips made in " +
        std::to_string(static_cast<int>(loadSeconds_ * 1000.0 + 0.5)) + " ms, " + std::to_string(sources_.size()) + " voices");
  return true;
}

void OpenAlOutput::makeClip(size_t clip) {
  auto began = std::chrono::steady_clock::now();
  SoundClip made = recipes_[clip].make();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, made.samples.data(), static_cast<ALsizei>(made.samples.size() * sizeof(int16_t)),
               SoundClip::kSampleRate);
  if (alGetError() != AL_NO_ERROR) {
    logWarning("sound: the device refused the clip \"" + recipes_[clip].name + "\"");
    alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  buffers_[clip] = buffer;
  made_[clip] = true;
  ++madeCount_;
  loadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

OpenAlOutput::~OpenAlOutput() {
  if (!context_) return;
  alcMakeContextCurrent(context_);
  for (ALuint s : sources_) alSourceStop(s);
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (ALuint b : buffers_)
    if (b != 0) alDeleteBuffers(1, &b);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALuint OpenAlOutput::source(int voice) const {
  return static_cast<size_t>(voice) < sources_.size() ? sources_[static_cast<size_t>(voice)] : 0;
}

int OpenAlOutput::clipId(const std::string& name) const {
  for (size_t i = 0; i < recipes_.size(); ++i)
    if (recipes_[i].name == name) return static_cast<int>(i);
  return -1;
}

void OpenAlOutput::start(int voice, int clip, bool loop, const Voice& params) {
  if (!valid(voice) || clip < 0 || clip >= static_cast<int>(recipes_.size())) return;
  if (!made_[static_cast<size_t>(clip)]) {
    if (ALuint s = source(voice)) alSourceStop(s);
    waiting_[static_cast<size_t>(voice)] = Waiting{clip, loop, params};
    return;
  }
  play(voice, clip, loop, params);
}

void OpenAlOutput::play(int voice, int clip, bool loop, const Voice& params) {
  waiting_[static_cast<size_t>(voice)] = Waiting{};
  ALuint buffer = buffers_[static_cast<size_t>(clip)];
  ALuint s = source(voice);
  if (buffer == 0 || s == 0) return;  // a clip the device refused, a voice it lacks: silent
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  setParams(s, params);
  alSourcePlay(s);
}

void OpenAlOutput::update(int voice, const Voice& params) {
  if (!valid(voice)) return;
  Waiting& w = waiting_[static_cast<size_t>(voice)];
  if (w.clip >= 0) w.params = params;
  if (ALuint s = source(voice)) setParams(s, params);
}

void OpenAlOutput::stop(int voice) {
  if (!valid(voice)) return;
  waiting_[static_cast<size_t>(voice)] = Waiting{};
  if (ALuint s = source(voice)) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
  }
}

bool OpenAlOutput::finished(int voice) const {
  if (!valid(voice)) return true;
  if (waiting_[static_cast<size_t>(voice)].clip >= 0) return false;
  ALuint s = source(voice);
  if (s == 0) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

void OpenAlOutput::setMasterGain(float gain) {
  masterGain_ = gain;
  if (context_) alListenerf(AL_GAIN, gain);
}

void OpenAlOutput::resumeAfterGesture() {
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
