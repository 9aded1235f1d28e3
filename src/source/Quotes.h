#pragma once
// Quote handling for texts written inside Pascal string literals.
#include <string>

// Every quote character doubled.
std::string DoubleQuotes(const std::string &text);
// Every pair of quote characters becomes one quote.
std::string UndoubleQuotes(const std::string &text);
// A lone quote is doubled; a pair that is already doubled stays a pair. The
// menu and status-line writers use it because their readers keep the pairs,
// so writing a text read back does not double it again.
std::string DoubleQuotesKeepPairs(const std::string &text);
