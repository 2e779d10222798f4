/*
 * Runs the cloud server's command line inside the test process, pointed at the fixture's database
 * file through --db. Each run is judged by its exit code and error text, then by redeeming codes
 * through the fixture's own database object, which was opened on that file before the command ran.
 * A refused command has to return 1, print something and store nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "server/CloudCommand.h"
#include "tests/server/ServerFixture.h"

namespace {

class CloudCommandTest : public ServerFixture {
 protected:
  // Both streams are emptied first, so a check on err sees only the latest run. --db goes last, so
  // the case {"serve", "--port"} runs as serve --port --db followed by the file.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.push_back("--db");
    args.push_back(dbFile.string());
    return CloudCommand::Run(args, out, err);
  }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CloudCommandTest, AddCodeStoresGemAndAdFreeCodesOnce) {
  EXPECT_EQ(Run({"add-code", "SPRING", "gem", "500"}), 0) << err.str();
  EXPECT_EQ(Run({"add-code", "FOREVER", "vip"}), 0) << err.str();
  EXPECT_EQ(Run({"add-code", "SPRING", "vip"}), 1);
  EXPECT_NE(err.str().find("exists already"), std::string::npos);

  const Redemption gem = database->Redeem("SPRING", "u", now);
  EXPECT_EQ(gem.outcome, RedeemOutcome::Granted);
  EXPECT_EQ(gem.reward.rewardType, 0);
  EXPECT_EQ(gem.reward.amount, 500);
  EXPECT_EQ(database->Redeem("FOREVER", "u", now).reward.rewardType, 1);
}

TEST_F(CloudCommandTest, BadArgumentsAreRefusedWithTheUsage) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"drop"},
      {"add-code"},
      {"add-code", "A", "gem"},
      {"add-code", "A", "gem", "0"},
      {"add-code", "A", "gem", "12x"},
      {"add-code", "A", "gem", "1000001"},
      {"add-code", "A", "vip", "5"},
      {"add-code", "A", "card", "5"},
      {"add-code", " A", "vip"},
      {"add-code", "", "vip"},
      {"add-code", std::string(65, 'A'), "vip"},
      {"add-code", "A", "vip", "--port", "1"},
      {"serve", "extra"},
      {"serve", "--port", "70000"},
      {"serve", "--port"},
  };
  for (const auto& args : refused) {
    EXPECT_EQ(Run(args), 1) << ::testing::PrintToString(args);
    EXPECT_FALSE(err.str().empty());
  }
  // A still being unknown shows that no refused line stored it.
  EXPECT_EQ(database->Redeem("A", "u", now).outcome, RedeemOutcome::UnknownCode);
}

}  // namespace
