/*
 * Loads the scripts of every dialogue setup in the content list and plays each node from its
 * title, once preferring the first option and once the second. Each run has its own engine and a
 * bare screen whose operations log their names. The loop clicks whatever the scene offers and lets
 * time pass until the runner stops, and the scene must by then have called at least one operation.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/dialogue/DialogueScript.h"
#include "content/ScreenDialogues.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Every shipped scene read through as a player would, tapping on and taking each option in
// turn, on a screen whose operations only note that they were called: no scene may get stuck
// or end without handing the game back.
TEST(ShippedScenes, EveryOneReadsToItsEndWhicheverOptionIsTaken) {
    for (const DialogueSetup* setup : content::AllDialogues()) {
        const DialogueScript script = LoadDialogueScripts(RERAD_SOURCE_DIR "/resources", *setup);
        for (const auto& [title, node] : script.nodes) {
            for (int option : {0, 1}) {
                testing_support::TestEngine t;
                std::vector<std::string> calls;
                DialogueRunner* runner = nullptr;
                t.engine->RegisterScreen("Scene", [&](Node& root) {
                    runner = &root.AddChild("manager").AddComponent<DialogueRunner>(*t.engine, *setup);
                    for (const auto& op : setup->operations) {
                        // Copied into the callbacks by value, since they run long after this loop
                        // has moved on.
                        const std::string name = op.name;
                        if (op.arg == DialogueArg::None)
                            runner->AddOperation(name, std::function<void()>([&calls, name] { calls.push_back(name); }));
                        else if (op.arg == DialogueArg::Text)
                            runner->AddOperation(name, std::function<void(const std::string&)>(
                                                           [&calls, name](const std::string&) { calls.push_back(name); }));
                        else
                            runner->AddOperation(name, std::function<void(int)>([&calls, name](int) { calls.push_back(name); }));
                    }
                });
                t.engine->LoadScreen("Scene");
                t.Frames(2);
                runner->StartDialogue(title);
                // At half a second a step the limit is 100 seconds of game time, so a stuck scene
                // fails the check below and does not hang the test.
                for (int step = 0; step < 200 && runner->IsDialogueRunning(); ++step) {
                    Node& screen = t.engine->ScreenRoot();
                    Node* target = screen.Find("option" + std::to_string(option));
                    // A group may have no second option; the first is then taken. With no options
                    // the box is clicked, and with no box either, as in a wait, time alone carries
                    // the scene on.
                    if (!target) target = screen.Find("option0");
                    if (!target) target = screen.Find("dialogueBox");
                    if (target) target->GetComponent<Button>()->Click();
                    t.Seconds(0.5);
                }
                EXPECT_FALSE(runner->IsDialogueRunning()) << setup->screen << " " << title << " option " << option;
                EXPECT_FALSE(calls.empty()) << setup->screen << " " << title << " hands nothing back";
            }
        }
    }
}

}  // namespace
