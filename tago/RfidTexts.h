/*
 * Holds the fixed English message texts that the RFID setting and write logic put into its
 * results, as constexpr pointers to string literals. The setting messages come in done and failed
 * pairs for get, set and auto calibration, and the write messages name which of the unlock, data
 * and lock steps failed.
 */
#pragma once

namespace marlinq::rfid::text {

// The messages of the RFID windows, in English; the windows look them up in the active language.
inline constexpr const char* kNoSpecification = "Cannot read RFID specification.";
// Ends in "Setting range : " so that the model's range can be appended directly after it.
inline constexpr const char* kBadPosition = "Invalid transponder position.\nSetting range : ";
inline constexpr const char* kGetDone = "Get RFID setting is successful";
inline constexpr const char* kGetFailed = "Get RFID setting is failed";
inline constexpr const char* kSetDone = "Set RFID setting is successful";
inline constexpr const char* kSetFailed = "Set RFID setting is failed";
inline constexpr const char* kCalibrationDone = "Auto calibration is successful";
inline constexpr const char* kCalibrationFailed = "Auto calibration is failed";
inline constexpr const char* kBadRange = "Invalid value!\nPlease check StartBlockNumber and Number of bytes.";
inline constexpr const char* kUnlockFailed = "Writing unlock-command is failed";
inline constexpr const char* kDataFailed = "Writing data is failed";
inline constexpr const char* kLockFailed = "Writing lock-command is failed";
inline constexpr const char* kWriteDone = "Writing is success";
inline constexpr const char* kBadAccess = "Value of access is invalid!";
inline constexpr const char* kBadKill = "Value of kill is invalid!";
inline constexpr const char* kReadDone = "Reading data is successful";
inline constexpr const char* kReadFailed = "Reading data is failed";

} // namespace marlinq::rfid::text
