#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Turns an infix expression into postfix order, and applies single operators.
class Calculator {
public:
    /// An operand's text, or an operator.
    using Token = std::variant<std::string, char>;

    /// Characters that mean nothing are skipped. Throws on unbalanced parentheses.
    static std::vector<Token> PreOrderToPostOrder(std::string_view expression);
    /// 0 for an unknown operator.
    static double Compute(double leftNum, double rightNum, char op);

    static bool IsOperator(char c);
    static bool IsLeftAssoc(char c) { return IsOperator(c) && c != '^'; }
    static bool IsValue(char c);
    /// Whether it holds operators and value characters only.
    static bool IsExpression(std::string_view text);
};
