#include "platform/media/openal/OpenAlOutput.h"

#include <chrono>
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

std::unique_ptr<OpenAlOutput> OpenAlOutput::onDevice(ALCdevice* device, const ALCint* contextAttributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, contextAttributes);
  if (!context || !alcMakeContextCurrent(context)) {
    log("sound: the audio device refused a context; the game plays silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlOutput> output(new OpenAlOutput(device, context));
  output->loadClips();
  log("sound: " + std::to_string(output->names_.size()) + " clips made in " +
      std::to_string(static_cast<int>(output->loadSeconds_ * 1000.0 + 0.5)) + " ms, " +
      std::to_string(output->voiceCount()) + " voices");
  return output;
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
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
}

void OpenAlOutput::loadClips() {
  auto began = std::chrono::steady_clock::now();
  for (const SoundClip& clip : makeGameClips()) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)),
                 SoundClip::kSampleRate);
    if (alGetError() != AL_NO_ERROR) {
      logWarning("sound: the device refused the clip \"" + clip.name + "\"");
      alDeleteBuffers(1, &buffer);
      continue;
    }
    buffers_.push_back(buffer);
    names_.push_back(clip.name);
  }
  loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

OpenAlOutput::~OpenAlOutput() {
  alcMakeContextCurrent(context_);
  for (ALuint s : sources_) alSourceStop(s);
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

int OpenAlOutput::clipId(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void OpenAlOutput::start(int voice, int clip, bool loop, const Voice& params) {
  if (!valid(voice) || clip < 0 || clip >= static_cast<int>(buffers_.size())) return;
  ALuint source = sources_[static_cast<size_t>(voice)];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<size_t>(clip)]));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  setParams(source, params);
  alSourcePlay(source);
}

void OpenAlOutput::update(int voice, const Voice& params) {
  if (valid(voice)) setParams(sources_[static_cast<size_t>(voice)], params);
}

void OpenAlOutput::stop(int voice) {
  if (!valid(voice)) return;
  ALuint source = sources_[static_cast<size_t>(voice)];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

bool OpenAlOutput::finished(int voice) const {
  if (!valid(voice)) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[static_cast<size_t>(voice)], AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

void OpenAlOutput::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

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
