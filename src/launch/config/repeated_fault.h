#pragma once

#include <string>

/// A fault that a configuration file may repeat in each of its entries. It is logged once, when the file has been
/// read: the first such line, with how often it came, so a file of a million bad entries makes one line, not a million.
class RepeatedFault {
public:
    void Add(std::string line);
    /// Logs nothing when the fault never came.
    void Report() const;

private:
    std::string m_FirstLine;
    long long m_Count = 0;
};
