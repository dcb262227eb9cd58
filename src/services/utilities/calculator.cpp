/*
 * Reorders an infix expression into postfix with a stack of operators, and applies one operator to
 * two numbers. Operands go straight to the output, while an operator waits on the stack until a
 * later operator, a closing parenthesis or the end of the text releases it.
 */
#include "services/utilities/calculator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/error.h"

namespace {

constexpr std::string_view operators = "+-*/%^";
const std::map<char, int> priorities = {{'+', 0}, {'-', 0}, {'*', 1}, {'/', 1}, {'%', 1}, {'^', 2}};

/// Whether the operator that waits on the stack is applied before the one that has just been read.
bool GoesFirst(char waiting, char next) {
    // An open parenthesis waits on the same stack but has no priority, and `at` would throw for
    // it.
    if (!Calculator::IsOperator(waiting)) return false;
    const int lead = priorities.at(waiting) - priorities.at(next);
    // At equal priority a left-associative operator releases the waiting one, so 8-3-2 becomes 8 3
    // - 2 -, while 2^3^2 becomes 2 3 2 ^ ^.
    return lead > 0 || (lead == 0 && Calculator::IsLeftAssoc(next));
}

}  // namespace

std::vector<Calculator::Token> Calculator::PreOrderToPostOrder(std::string_view expression) {
    std::vector<Token> output;
    std::string stack;
    const auto popWhile = [&](const auto& holds) {
        for (; !stack.empty() && holds(stack.back()); stack.pop_back()) output.emplace_back(stack.back());
    };
    // A leading minus becomes a subtraction from 0: -3+4 gives 0 3 - 4 +.
    if (expression.starts_with('-')) output.emplace_back("0");

    for (auto next = expression.begin(); next != expression.end();) {
        if (IsValue(*next)) {
            const auto end = std::find_if_not(next, expression.end(), IsValue);
            output.emplace_back(std::string(std::exchange(next, end), end));
            continue;
        }
        const char c = *next++;
        if (IsOperator(c)) popWhile([c](char waiting) { return GoesFirst(waiting, c); });
        if (IsOperator(c) || c == '(') stack += c;
        if (c != ')') continue;
        // Stops at the nearest open parenthesis, which is then dropped without reaching the
        // output; an empty stack means there was none.
        popWhile(IsOperator);
        if (stack.empty()) throw engine::FormatError("\"{0}\" closes a parenthesis that it never opened", expression);
        stack.pop_back();
    }
    popWhile(IsOperator);
    if (!stack.empty()) throw engine::FormatError("\"{0}\" leaves a parenthesis open", expression);
    return output;
}

double Calculator::Compute(double leftNum, double rightNum, char op) {
    switch (op) {
        case '+': return leftNum + rightNum;
        case '-': return leftNum - rightNum;
        case '*': return leftNum * rightNum;
        case '/': return leftNum / rightNum;
        // Works on fractions too and keeps the sign of the left operand: -7 % 3 is -1.
        case '%': return std::fmod(leftNum, rightNum);
        case '^': return std::pow(leftNum, rightNum);
        default: return 0;
    }
}

bool Calculator::IsOperator(char c) {
    return operators.find(c) != std::string_view::npos;
}

bool Calculator::IsValue(char c) {
    return c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

bool Calculator::IsExpression(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return IsOperator(c) || IsValue(c); });
}
