/*
 * Imitates a game platform with files under one folder and answers asynchronously through a task
 * queue. Calls that take a callback, and the compliance check, wrap their work in a lambda and
 * hand it to Later; nothing in it runs until Poll drains the queue. The archive operations share
 * ReadArchives, which loads and checks every record, and the two that write also share
 * WriteArchive. CurrentAccount and the achievement methods skip the queue and touch their files at
 * once. The registered callbacks are looked up when a task runs, so they may be set after the call
 * that queued it but before the next Poll.
 */
#include "platform/services/LocalGamePlatform.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/services/Guid.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonReadError.h"
#include "platform/storage/JsonReader.h"

namespace wf {
namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordFile = "record.json";

PlatformResult SdkError(std::string message) { return {PlatformResult::Kind::SdkError, std::move(message)}; }

// Every id is made here, so a folder name that is not one of ours is never read as an archive.
bool IsArchiveId(const std::string& name) {
  // Fourteen characters are the 8 of "archive-" plus exactly six digits: "archive-000012" passes,
  // "archive-12" does not. CreateArchive relies on this when it turns everything from index 8 into
  // a number.
  return name.size() == 14 && name.rfind("archive-", 0) == 0 &&
         std::all_of(name.begin() + 8, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// File ids are made here too ("file-" and up to nine digits); anything else could name a path.
bool IsFileId(const std::string& name) {
  // The cap of nine digits keeps the number at 999999999 or less, so UpdateArchive can parse it
  // with std::stoi and add one within a 32-bit int.
  return name.size() > 5 && name.size() <= 14 && name.rfind("file-", 0) == 0 &&
         std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

LocalGamePlatform::LocalGamePlatform(fs::path folder_) : folder(std::move(folder_)) {}

void LocalGamePlatform::Init(const PlatformOptions& options_) {
  options = options_;
  initialised = true;
}

void LocalGamePlatform::RegisterComplianceCallback(ComplianceCallback callback) { compliance = std::move(callback); }

// The setting is read here and the parsed code travels with the task, so changing the setting
// before the next Poll does not alter this answer.
void LocalGamePlatform::StartCompliance(const std::string& userId) {
  complianceChecks.push_back(userId);
  const std::string text = Settings::GetString(Settings::kPlatformComplianceCode, "500");
  int code = 500;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  // Both tests are needed: from_chars reports success for "12x" and stores 12, and only the end
  // pointer shows that text was left over. Such a value falls back to 500.
  if (ec != std::errc() || end != text.data() + text.size()) code = 500;
  Later([this, code] {
    if (compliance) compliance(code, code == 500 ? "play allowed" : "play restricted");
  });
}

void LocalGamePlatform::RegisterCloudSaveCallback(CloudSaveCallback callback) { cloudSave = std::move(callback); }

// All or nothing: one folder with a missing or unreadable record gives an empty list and an error
// naming that archive. The result is written only on failure, so callers pass in a fresh one and
// test it before trusting an empty list.
std::vector<PlatformArchive> LocalGamePlatform::ReadArchives(PlatformResult& result) const {
  std::vector<PlatformArchive> archives;
  std::error_code ec;
  // No archives folder yet means no archives, which is a success.
  if (!fs::exists(ArchivesFolder(), ec)) return archives;
  for (const auto& entry : fs::directory_iterator(ArchivesFolder(), ec)) {
    const std::string id = entry.path().filename().string();
    if (!entry.is_directory() || !IsArchiveId(id)) continue;
    std::string text;
    if (!AtomicFile::Read(entry.path() / kRecordFile, text)) {
      result = SdkError("archive " + id + " has no record");
      return {};
    }
    try {
      const Json doc = Json::parse(text);
      constexpr std::string_view kRecord = "PlatformArchive";
      JsonReader::RequireObject(doc, kRecord);
      PlatformArchive archive;
      // The id comes from the folder name and is not stored in the record, so the two cannot
      // disagree.
      archive.uniqueId = id;
      JsonReader::Field(doc, kRecord, "fileId", archive.fileId);
      JsonReader::Field(doc, kRecord, "name", archive.record.name);
      JsonReader::Field(doc, kRecord, "summary", archive.record.summary);
      JsonReader::Field(doc, kRecord, "extra", archive.record.extra);
      JsonReader::Field(doc, kRecord, "playTime", archive.record.playTime);
      // The file id is later joined to the archive's folder to write and remove files, so a record
      // holding anything but a plain file id is rejected here.
      if (!IsFileId(archive.fileId)) throw JsonReadError(std::string(kRecord), "fileId", "is not a file of this archive");
      archives.push_back(std::move(archive));
    } catch (const Json::exception& e) {
      result = SdkError("archive " + id + " has an unreadable record: " + e.what());
      return {};
    }
  }
  // Directory iteration has no defined order. The six-digit zero padding makes text order equal
  // number order, so "archive-000009" sorts before "archive-000010".
  std::sort(archives.begin(), archives.end(),
            [](const PlatformArchive& a, const PlatformArchive& b) { return a.uniqueId < b.uniqueId; });
  return archives;
}

// Stores a copy of the file at filePath together with its record. The source is read in full
// first, so an unreadable source leaves the archive as it was.
PlatformResult LocalGamePlatform::WriteArchive(const PlatformArchive& archive, const std::string& filePath) const {
  std::string bytes;
  if (!AtomicFile::Read(filePath, bytes)) return SdkError("cannot read " + filePath);
  const fs::path place = ArchivesFolder() / archive.uniqueId;
  Json record = Json::object();
  record["name"] = archive.record.name;
  record["summary"] = archive.record.summary;
  record["extra"] = archive.record.extra;
  record["playTime"] = archive.record.playTime;
  record["fileId"] = archive.fileId;
  // The file first, so a record never names a file that is not there.
  if (!AtomicFile::Write(place / archive.fileId, bytes) || !AtomicFile::Write(place / kRecordFile, record.dump())) {
    return SdkError("cannot write archive " + archive.uniqueId);
  }
  return {};
}

void LocalGamePlatform::ListArchives(ArchivesCallback done) {
  Later([this, done] {
    PlatformResult result;
    const std::vector<PlatformArchive> archives = ReadArchives(result);
    if (done) done(result, archives);
  });
}

// The arguments are captured by value because the task outlives this call. The file at filePath is
// opened only during Poll, so it must still exist then, and what it holds at that moment is what
// gets stored. The cover path is ignored.
void LocalGamePlatform::CreateArchive(const PlatformArchiveRecord& record, const std::string& filePath,
                                      const std::string&, ArchiveCallback done) {
  Later([this, record, filePath, done] {
    PlatformResult result;
    const std::vector<PlatformArchive> existing = ReadArchives(result);
    PlatformArchive archive;
    // If the existing archives cannot be read, the numbers in use are unknown, so nothing is
    // created.
    if (result.Ok()) {
      int next = 1;
      // One above the highest number, not the count: with archives 000001 and 000003 the next is
      // 4, where counting would give 3 and collide.
      for (const PlatformArchive& a : existing) next = std::max(next, std::stoi(a.uniqueId.substr(8)) + 1);
      std::string number = std::to_string(next);
      // For next = 42 the text has two characters, so four zeros go in front: "archive-000042".
      archive.uniqueId = "archive-" + std::string(6 - std::min<std::size_t>(6, number.size()), '0') + number;
      archive.fileId = "file-1";
      archive.record = record;
      result = WriteArchive(archive, filePath);
    }
    // The general cloud save callback hears 0 for success or 1 for failure before the caller's own
    // callback runs; UpdateArchive keeps the same order.
    if (cloudSave) cloudSave(result.Ok() ? 0 : 1);
    if (done) done(result, archive);
  });
}

void LocalGamePlatform::UpdateArchive(const std::string& uniqueId, const PlatformArchiveRecord& record,
                                      const std::string& filePath, const std::string&, ArchiveCallback done) {
  Later([this, uniqueId, record, filePath, done] {
    PlatformResult result;
    const std::vector<PlatformArchive> existing = ReadArchives(result);
    PlatformArchive archive;
    const auto it = std::find_if(existing.begin(), existing.end(),
                                 [&](const PlatformArchive& a) { return a.uniqueId == uniqueId; });
    // After a failed read the list is empty too; testing the result first keeps the read error
    // from being replaced by "no archive".
    if (result.Ok() && it == existing.end()) result = SdkError("no archive " + uniqueId);
    if (result.Ok()) {
      archive = *it;
      archive.record = record;
      // Each upload is a new file, as on the platform; the old one goes once the new is in place.
      const int version = std::stoi(archive.fileId.substr(archive.fileId.find('-') + 1)) + 1;
      // Kept before fileId is overwritten, since it is the only way to find the file to delete.
      // From "file-3" the new id becomes "file-4".
      const std::string oldFile = archive.fileId;
      archive.fileId = "file-" + std::to_string(version);
      result = WriteArchive(archive, filePath);
      std::error_code ec;
      // Only after a successful write: until the new record is in place, the old one still names
      // this file. An error from the removal is ignored, as the record no longer refers to the old
      // file.
      if (result.Ok()) fs::remove(ArchivesFolder() / uniqueId / oldFile, ec);
    }
    if (cloudSave) cloudSave(result.Ok() ? 0 : 1);
    if (done) done(result, archive);
  });
}

void LocalGamePlatform::ReadArchiveFile(const std::string& uniqueId, const std::string& fileId, BytesCallback done) {
  Later([this, uniqueId, fileId, done] {
    std::string bytes;
    PlatformResult result;
    // The checks short-circuit, so an id of the wrong form never becomes part of a path.
    if (!IsArchiveId(uniqueId) || !IsFileId(fileId) || !AtomicFile::Read(ArchivesFolder() / uniqueId / fileId, bytes)) {
      result = SdkError("no file " + fileId + " in archive " + uniqueId);
      bytes.clear();
    }
    if (done) done(result, bytes);
  });
}

// A missing file, a broken one and an empty openId all mean that nobody is signed in; a broken one
// is also logged.
std::optional<PlatformAccount> LocalGamePlatform::CurrentAccount() {
  std::string text;
  if (!AtomicFile::Read(folder / "account.json", text)) return std::nullopt;
  try {
    const Json doc = Json::parse(text);
    constexpr std::string_view kRecord = "PlatformAccount";
    JsonReader::RequireObject(doc, kRecord);
    PlatformAccount account;
    JsonReader::Field(doc, kRecord, "openId", account.openId);
    JsonReader::Field(doc, kRecord, "name", account.name);
    if (account.openId.empty()) return std::nullopt;
    return account;
  } catch (const Json::exception& e) {
    Log::Warning(std::string("The local platform account cannot be read: ") + e.what());
    return std::nullopt;
  }
}

// Unlike the compliance code, the mode is read when the task runs. The comparison is
// case-sensitive, and any value other than "accept" or "fail" counts as a cancel. The scopes are
// ignored.
void LocalGamePlatform::SignIn(const std::vector<std::string>&, AccountCallback done) {
  Later([this, done] {
    const std::string mode = Settings::GetString(Settings::kPlatformSignIn, "cancel");
    PlatformAccount account;
    PlatformResult result;
    if (mode == "fail") {
      result = {PlatformResult::Kind::Failure, "the sign-in service did not answer"};
    } else if (mode != "accept") {
      result = {PlatformResult::Kind::Cancelled, "the player closed the sign-in"};
    } else {
      // Each accepted sign-in makes a fresh id and replaces the stored account, so it never
      // resumes an earlier one.
      account.openId = Guid::NewGuid();
      account.name = Settings::GetString(Settings::kPlatformAccountName, "Wanderer");
      Json doc = Json::object();
      doc["openId"] = account.openId;
      doc["name"] = account.name;
      if (!AtomicFile::Write(folder / "account.json", doc.dump())) {
        result = {PlatformResult::Kind::Failure, "cannot keep the account"};
        // Cleared so the callback does not receive an id that CurrentAccount could not return
        // later.
        account = {};
      }
    }
    if (done) done(result, account);
  });
}

// Rewrites the whole list for a new id; an id already present returns early and leaves the file
// untouched.
void LocalGamePlatform::UnlockAchievement(const std::string& achievementId) {
  std::vector<std::string> unlocked = UnlockedAchievements();
  if (std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end()) return;
  unlocked.push_back(achievementId);
  AtomicFile::Write(folder / "achievements.json", Json(unlocked).dump());
}

std::vector<std::string> LocalGamePlatform::UnlockedAchievements() const {
  std::string text;
  if (!AtomicFile::Read(folder / "achievements.json", text)) return {};
  try {
    return JsonReader::Value<std::vector<std::string>>(Json::parse(text), "achievements", "ids");
  } catch (const Json::exception&) {
    return {};
  }
}

void LocalGamePlatform::Poll() {
  // Tasks started by a callback wait for the next poll, as they would on the platform.
  std::deque<std::function<void()>> due;
  // Swapping also protects the loop: a task that calls Later appends to pending, and appending to
  // the deque being walked would invalidate its iterators.
  due.swap(pending);
  for (auto& task : due) task();
}

}  // namespace wf
