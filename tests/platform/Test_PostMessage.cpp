/*
 * Posts messages to forms and runs a modal loop to see what arrives, once from a second thread and
 * once to a form destroyed before the loop starts, with handlers that close the modal form to end
 * the loop.
 */
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

constexpr int BufferDone = 0x8D2;

TEST(PostMessage, MessagesFromAnotherThreadArriveInOrderInTheRunningLoop)
{
    ScriptedEventSource script;
    Form player("MusicPlayer", 10, 10), screen("Screen", 100, 100);
    std::vector<intptr_t> received;
    std::thread::id loopThread = std::this_thread::get_id();
    player.OnMessage = [&](int id, intptr_t param) {
        EXPECT_EQ(id, BufferDone);
        EXPECT_EQ(std::this_thread::get_id(), loopThread);
        received.push_back(param);
        if (received.size() == 3) screen.Close();
    };
    // Declared outside the scripted call so that it can still be joined once the loop has ended.
    std::thread audio;
    script.Call([&] {
        audio = std::thread([&] {
            for (intptr_t header = 1; header <= 3; ++header) PostMessage(&player, BufferDone, header);
        });
    });
    // One wait for each message, since the thread posts at its own pace while the loop runs.
    for (int i = 0; i < 3; ++i) script.WaitForMessage(5000);
    screen.ShowModal();  // the player's form is hidden; its messages still arrive
    audio.join();
    EXPECT_EQ(received, (std::vector<intptr_t>{1, 2, 3}));
}

TEST(PostMessage, AMessageForAFormThatIsGoneIsDropped)
{
    ScriptedEventSource script;
    Form screen("Screen", 100, 100);
    int delivered = 0;
    {
        auto gone = std::make_unique<Form>("Gone", 10, 10);
        gone->OnMessage = [&](int, intptr_t) { ++delivered; };
        PostMessage(gone.get(), BufferDone);
    }
    screen.OnMessage = [&](int, intptr_t) {
        ++delivered;
        screen.Close();
    };
    // Posted after the message to the destroyed form; were that one delivered in its turn, the
    // count would end at 2.
    PostMessage(&screen, BufferDone);
    screen.ShowModal();
    EXPECT_EQ(delivered, 1);
}
