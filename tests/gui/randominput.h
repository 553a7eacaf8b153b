// A person at random, for the random-input test: picks one action at a time on whatever
// windows of the program are open (typing, keys, clicks, choices, page turns, dates, table
// rows, menu commands, closing and resizing windows), from a seeded generator, and says in
// a line what it is about to do before it does it. The same seed and the same windows give
// the same actions.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <utility>

class wxWindow;

class RandomPerson {
public:
    // say: told what each action is, just before it is done (for the input log).
    RandomPerson(unsigned seed, std::function<void(const std::string& action)> say)
        : random_(seed), say_(std::move(say)) {}

    // Does one action on the open windows.
    void Act();

    // A number in [0, count), for the dialogs' answers too.
    int Pick(int count);

private:
    void Say(const std::string& action);
    void Type(wxWindow& control);
    void PressKey(wxWindow& window);
    void ClickWithMouse(wxWindow& control);
    void UseControl(wxWindow& control);
    void ChooseMenuCommand();
    void CloseOrResize();

    std::mt19937 random_;
    std::function<void(const std::string& action)> say_;
};

// How the log names a window: its top-level window's title, its class and its name, and
// its label when it has one.
std::string Describe(const wxWindow& window);
