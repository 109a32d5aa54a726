#pragma once
// Named pipes (FIFOs) a test puts where the program expects a file. An open of one for reading
// waits for a writer, for good: once a bound has passed, the watch opens each pipe for writing
// again and again, so that an open that waits returns and the test ends and fails (hung()), rather
// than waiting forever. A run that waits for nothing never meets the bound.
//
//     test::makePipe(folder.designDatabase());
//     test::PipeWatch watch({folder.designDatabase()});
//     ... the operation ...
//     EXPECT_FALSE(watch.stop()) << "the operation waited on the pipe";

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace hk::test {

// A named pipe at the path, in place of whatever was there.
void makePipe(const QString &path);

class PipeWatch {
public:
    explicit PipeWatch(QStringList pipes, int boundSeconds = 20);
    ~PipeWatch();
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    // Ends the watch; whether an open had to be released from waiting on a pipe.
    bool stop();

private:
    QStringList m_pipes;
    std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::atomic<bool> m_hung{false};
    std::thread m_thread;
};

} // namespace hk::test
