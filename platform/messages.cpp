#include "platform/messages.h"

#include <SDL.h>

#include <deque>

namespace platform {

namespace {

// One text-input event can carry several characters; they are handed out one
// message at a time.
std::deque<uint8_t> s_PendingChars;
bool s_QuitPosted = false;
int s_QuitCode = 0;

// Appends the Latin-1 characters of a UTF-8 string; anything beyond U+00FF
// has no 8-bit form and is dropped.
void QueueText(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t codePoint = *p;
        int extra = 0;
        if (codePoint >= 0xF0)
            extra = 3, codePoint &= 0x07;
        else if (codePoint >= 0xE0)
            extra = 2, codePoint &= 0x0F;
        else if (codePoint >= 0xC0)
            extra = 1, codePoint &= 0x1F;
        else if (codePoint >= 0x80)
            extra = -1;  // a stray continuation byte
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) codePoint = codePoint << 6 | (*p & 0x3F);
        if (extra >= 0 && codePoint <= 0xFF) s_PendingChars.push_back(uint8_t(codePoint));
    }
}

// The keys that type a control character.
int ControlCharacter(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        default: return -1;
    }
}

bool FromWindowEvent(const SDL_WindowEvent& event, sMessage& message) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: message.kind = eMessageKind::Close; return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            message.kind = eMessageKind::Size;
            message.minimised = true;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            message.kind = eMessageKind::Size;
            message.minimised = false;
            return true;
        case SDL_WINDOWEVENT_MOVED: message.kind = eMessageKind::MoveEnded; return true;
        default: return false;
    }
}

bool TakePendingChar(sMessage& message) {
    if (s_PendingChars.empty()) return false;
    message = {};
    message.kind = eMessageKind::Char;
    message.character = s_PendingChars.front();
    s_PendingChars.pop_front();
    return true;
}

// Turns one SDL event into a message; false for events the loop ignores
// (text input only queues its characters).
bool FromEvent(const SDL_Event& event, sMessage& message) {
    message = {};
    switch (event.type) {
        case SDL_QUIT: message.kind = eMessageKind::Close; return true;
        case SDL_WINDOWEVENT: return FromWindowEvent(event.window, message);
        case SDL_TEXTINPUT: QueueText(event.text.text); return false;
        case SDL_KEYDOWN: {
            int control = ControlCharacter(event.key.keysym.sym);
            if (control < 0) return false;
            message.kind = eMessageKind::Char;
            message.character = uint8_t(control);
            return true;
        }
        default: return false;
    }
}

}  // namespace

bool TakeMessage(sMessage& message) {
    if (TakePendingChar(message)) return true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (FromEvent(event, message)) return true;
        if (TakePendingChar(message)) return true;
    }
    if (!s_QuitPosted) return false;
    s_QuitPosted = false;
    message = {};
    message.kind = eMessageKind::Quit;
    message.quitCode = s_QuitCode;
    return true;
}

void PostQuit(int code) {
    s_QuitPosted = true;
    s_QuitCode = code;
}

bool IsQuitPosted() { return s_QuitPosted; }

void ResetMessageQueue() {
    s_PendingChars.clear();
    s_QuitPosted = false;
    s_QuitCode = 0;
}

}  // namespace platform
