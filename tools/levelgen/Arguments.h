#pragma once
// The options of one levelgen command: "--name value" pairs and plain words.
#include <map>
#include <string>
#include <vector>

namespace mr {

// Splits a command's arguments into options and plain words and reads typed option values;
// any fault throws std::invalid_argument with a message for the user.
class Arguments {
public:
    // Reads argv[first..argc), taking `flags` as options that carry a value.
    Arguments(int argc, char** argv, int first, const std::vector<std::string>& flags);

    // The words that are not options, in order.
    const std::vector<std::string>& Words() const { return words_; }
    // True when the option was given.
    bool Has(const std::string& flag) const { return values_.count(flag) > 0; }
    // The option's text, or `fallback`.
    std::string Text(const std::string& flag, const std::string& fallback) const;
    // The option as a whole number from `min` to `max`, or `fallback`.
    long long Integer(const std::string& flag, long long fallback, long long min, long long max) const;
    // The option as a finite number, or `fallback`.
    double Number(const std::string& flag, double fallback) const;
    // The option "WxH" as two whole numbers from `min` to `max`; false when it was not given.
    bool Size(const std::string& flag, int& w, int& h, int min, int max) const;

private:
    std::map<std::string, std::string> values_;  // option -> value
    std::vector<std::string> words_;             // plain words
};

}  // namespace mr
