#pragma once

// Counts the resource loads (images, fonts) that are still on their way, so that whoever
// waits for a finished picture (the snapshot mode) knows when the window is complete.
// The shell's loads all run on the GUI thread.
class PendingLoads {
public:
    static int count();

    // Held by a load from its start to its end, success or failure.
    class Token {
    public:
        Token();
        ~Token();
        Token(Token&& other) noexcept;
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

    private:
        bool held_ = true;
    };
};
