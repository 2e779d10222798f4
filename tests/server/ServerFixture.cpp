/*
 * Builds a database and the functions on it in an emptied folder named after the running test, and
 * passes JSON bodies to them.
 */
#include "tests/server/ServerFixture.h"

void ServerFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  folder = std::filesystem::temp_directory_path() / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  dbFile = folder / "cloud.sqlite3";
  database = std::make_unique<CloudDatabase>(dbFile);
  // The clock reads now at each call, so a test that changes it affects the next request. It
  // captures this, so it must not outlive the fixture.
  functions = std::make_unique<CloudFunctions>(*database, [this] { return now; });
}

wf::Json ServerFixture::CallJson(std::string_view function, const wf::Json& body, int expectedStatus) {
  const CloudAnswer answer = functions->Call(function, body.dump());
  EXPECT_EQ(answer.status, expectedStatus) << answer.body;
  try {
    return wf::Json::parse(answer.body);
  } catch (const wf::Json::exception& e) {
    ADD_FAILURE() << "not JSON: " << answer.body;
    return wf::Json::object();
  }
}
