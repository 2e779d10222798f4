#pragma once
// A server on a fresh database in the test process's temporary folder, with a fixed clock that
// tests move by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/Json.h"
#include "server/CloudDatabase.h"
#include "server/CloudFunctions.h"

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // The answer's body read as JSON (the test fails when it is not).
  wf::Json CallJson(std::string_view function, const wf::Json& body, int expectedStatus = 200);

  std::filesystem::path folder;
  std::filesystem::path dbFile;
  std::int64_t now = 1767225600000;
  std::unique_ptr<CloudDatabase> database;
  std::unique_ptr<CloudFunctions> functions;
};
