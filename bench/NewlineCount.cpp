#include "NewlineCount.h"

#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

// The loader's chunk size, so both read the file in the same steps.
constexpr std::size_t ReadSize = 4 << 20;

class Descriptor
{
public:
    explicit Descriptor(const QString &path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw std::runtime_error("cannot open " + path.toStdString());
    }
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

qint64 countNewlines(const QString &path)
{
    const Descriptor file(path);
    std::vector<char> buffer(ReadSize);
    qint64 count = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0)
            throw std::runtime_error("cannot read " + path.toStdString());
        if (got == 0)
            return count;
        const char *p = buffer.data();
        const char *const end = p + got;
        while (const void *found = std::memchr(p, '\n', std::size_t(end - p))) {
            ++count;
            p = static_cast<const char *>(found) + 1;
        }
    }
}
