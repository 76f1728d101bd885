// Which upgrade the bot buys with its coins. While the hardest grass of the
// map slows the car (its hardness above the car's power), the saw upgrade
// with the most power per coin; once the car cuts everything at full speed,
// the cheapest of load, car speed and saw count (a saw-count level every five
// mounts one more blade, which widens the cut).
//
//   BotShopper::Choice c = BotShopper::Choose(money, power, neededPower);
//   if (c.key) click the row of *c.key;
#pragma once

#include <optional>
#include <string>

class BotShopper {
  public:
    struct Choice {
        std::optional<std::string> key;  // upgrade key to buy now, if any
        int price = 0;                   // coins
    };

    // `neededPower`: hardness of the hardest grass the bot means to cut.
    static Choice Choose(float money, int power, int neededPower);
    // The price of the next level of `key`; nullopt at the top level.
    static std::optional<int> NextPrice(const std::string& key);
};
