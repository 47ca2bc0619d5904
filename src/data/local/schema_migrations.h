#pragma once

#include <array>

namespace lirafon {

class SqliteConnection;

// One step of the schema: entry i of the list brings the schema from version i to i + 1.
using Migration = void (*)(SqliteConnection& connection);

namespace SchemaMigrations {

void createInitialSchema(SqliteConnection& connection);
void addAnnotations(SqliteConnection& connection);
void addLearning(SqliteConnection& connection);
void addRecordings(SqliteConnection& connection);
void addPracticeFocus(SqliteConnection& connection);
void addDeviceLibrary(SqliteConnection& connection);

inline constexpr std::array<Migration, 6> all = {
    createInitialSchema, addAnnotations, addLearning, addRecordings, addPracticeFocus, addDeviceLibrary,
};

// The version the list reaches.
inline constexpr int currentVersion = int(all.size());

} // namespace SchemaMigrations

} // namespace lirafon
