// Test streams over memory: an input stream whose blocks can be made as
// small as one byte (to put every token across a refill), and an output
// stream that collects into a string and can be made to fail.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "vesk/formats/streams.h"

class MemoryInput : public VeskInputStream {
public:
    explicit MemoryInput(std::string data, uint64_t blockSize = kBlockSize, const char* name = nullptr)
        : VeskInputStream(name), data_(std::move(data)) {
        capacity = blockSize;
    }
    uint64_t fill() override {
        position = end = start;
        uint64_t n = std::min<uint64_t>(capacity, data_.size() - offset_);
        std::memcpy(buffer + start, data_.data() + offset_, n);
        offset_ += n;
        end = start + n;
        ++fills;
        return n;
    }
    int fills = 0;

private:
    std::string data_;
    uint64_t offset_ = 0;
};

class MemoryOutput : public VeskOutputStream {
public:
    // failAfter: the number of bytes accepted before every flush fails.
    explicit MemoryOutput(uint64_t failAfter = UINT64_MAX) : failAfter_(failAfter) {}
    int32_t flush() override {
        uint64_t room = failAfter_ > data.size() ? failAfter_ - data.size() : 0;
        data.append(buffer, std::min(length, room));
        if (length > room) setError();
        length = 0;
        return error();
    }
    // Everything written, the buffer included.
    std::string all() {
        flush();
        return data;
    }
    std::string data;

private:
    uint64_t failAfter_;
};
