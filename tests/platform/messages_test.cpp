/*
 * Pushes made-up SDL events and checks the messages that TakeMessage turns them into, their order
 * and their contents. The fixture keeps SDL initialised for the whole suite and empties both SDL's
 * queue and the platform's before each test, so nothing leaks from one test into the next. Tests
 * queue events through the Push helpers, then drain them with TakeAll or take them one by one
 * where the exact order matters.
 */
#include "platform/messages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using platform::eMessageKind;
using platform::sMessage;

namespace {

class MessagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        // Pumping first brings pending system events into SDL's queue, so that the flush drops
        // those too; otherwise they could turn up later among a test's own messages.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        platform::ResetMessageQueue();
    }

    static void PushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        SDL_PushEvent(&event);
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void PushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed, so copying at most one byte less than the buffer always leaves
        // a terminating zero.
        strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }

    static std::vector<sMessage> TakeAll() {
        std::vector<sMessage> messages;
        sMessage message;
        while (platform::TakeMessage(message)) {
            messages.push_back(message);
            // The Quit message is kept as the last entry and ends the drain; whatever is queued
            // behind it stays there.
            if (message.kind == eMessageKind::Quit) break;
        }
        return messages;
    }
};

}  // namespace

TEST_F(MessagesTest, WindowEventsBecomeTheLoopsMessages) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // not one the loop handles
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<sMessage> messages = TakeAll();
    // Six events give five messages: the focus gain yields none, while SDL_QUIT yields a Close
    // just as the window's own close event does.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].kind, eMessageKind::Size);
    EXPECT_TRUE(messages[0].minimised);
    EXPECT_EQ(messages[1].kind, eMessageKind::Size);
    EXPECT_FALSE(messages[1].minimised);
    EXPECT_EQ(messages[2].kind, eMessageKind::MoveEnded);
    EXPECT_EQ(messages[3].kind, eMessageKind::Close);
    EXPECT_EQ(messages[4].kind, eMessageKind::Close);
}

TEST_F(MessagesTest, TypedTextAndControlKeysBecomeCharacters) {
    PushText("a\xC3\xA9\xE2\x82\xAC" "b");  // a, e-acute, the euro sign (no 8-bit form), b
    PushKey(SDLK_RETURN);
    PushKey(SDLK_KP_ENTER);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_TAB);
    PushKey(SDLK_LEFT);  // no character
    PushText("z");

    std::vector<int> characters;
    for (const sMessage& message : TakeAll()) {
        ASSERT_EQ(message.kind, eMessageKind::Char);
        characters.push_back(message.character);
    }
    // The bytes C3 A9 decode to 0x03 * 64 + 0x29 = 0xE9, which fits in 8 bits; the euro sign is
    // U+20AC, does not fit and is dropped without a substitute. Both Enter keys give 13.
    EXPECT_EQ(characters, (std::vector<int>{'a', 0xE9, 'b', 13, 13, 27, 8, 9, 'z'}));
}

TEST_F(MessagesTest, PostedQuitComesAfterWaitingMessagesAndBeforeAnEmptyQueue) {
    sMessage message;
    EXPECT_FALSE(platform::TakeMessage(message));

    PushText("xy");
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    // The quit is posted while the text and the move are still waiting, so it must not overtake
    // them. One text event of two letters comes out as two messages.
    platform::PostQuit(3);
    ASSERT_TRUE(platform::TakeMessage(message));
    EXPECT_EQ(message.character, 'x');
    ASSERT_TRUE(platform::TakeMessage(message));
    EXPECT_EQ(message.character, 'y');
    ASSERT_TRUE(platform::TakeMessage(message));
    EXPECT_EQ(message.kind, eMessageKind::MoveEnded);
    ASSERT_TRUE(platform::TakeMessage(message));
    EXPECT_EQ(message.kind, eMessageKind::Quit);
    EXPECT_EQ(message.quitCode, 3);
    // The quit is handed out once; after it the queue reports empty again.
    EXPECT_FALSE(platform::TakeMessage(message));
}
