#pragma once
// The chart-of-accounts rules object as the rest of the program holds it: shared, reference
// counted (std::shared_ptr), created at start-up over both databases.

class IPCASP {
public:
    virtual ~IPCASP() = default;
};
