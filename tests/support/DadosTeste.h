#pragma once
// The SQL fixtures of the tests, kept as files under tests/data (one file per fixture, UTF-8,
// statements as a script runs them).

// The text of tests/data/<nome>, read once and kept for the whole program. A missing file ends
// the test program at once with its name.
const char* dadosTeste(const char* nome);
