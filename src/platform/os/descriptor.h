/*
 * Closes a file descriptor when its one owner goes, and hands ownership on by moves alone, with -1
 * for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

/// Owns a file descriptor of the operating system.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_Number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // `other` takes this object's old descriptor and closes it when destroyed.
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    ~Descriptor() {
        if (m_Number >= 0) close(m_Number);
    }

    explicit operator bool() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace engine
