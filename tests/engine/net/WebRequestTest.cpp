/*
 * Runs WebRequest against a small HTTP server on this machine and against local files. Send starts
 * the transfer in the background, and its answer reaches the handle and the callback only when the
 * main-thread queue is drained. Tests therefore send, pump the queue until isDone holds and then
 * read the response. The server's routes each act out one situation, such as a dropped connection,
 * a late answer or a body without end.
 */
#include "engine/net/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/Loopback.h"
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

using Engine::MainThreadQueue;
using Engine::WebRequest;
using Engine::WebResponse;
using Engine::WebResult;
using namespace std::chrono_literals;

// Runs the main-thread queue, as the frame loop would, until the predicate holds or time runs out.
template <typename Predicate> bool PumpUntil(Predicate done, std::chrono::milliseconds budget = 5000ms) {
    // The steady clock is used because a change of the system time can't shorten or stretch the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (std::chrono::steady_clock::now() < deadline) {
        // Drains before asking, since it is the drain that makes a finished request count as done.
        MainThreadQueue::Drain();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    // One last drain picks up an answer that came in during the final sleep.
    MainThreadQueue::Drain();
    return done();
}

void PumpFor(std::chrono::milliseconds time) {
    // The predicate never holds, so the whole time is spent pumping. This is for showing that
    // nothing arrives.
    PumpUntil([] { return false; }, time);
}

// A content server on loopback with an ephemeral port.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1 << 20, 'b'), "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Announces 1000 bytes, sends 10, then drops the connection.
        server.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called with the offset reached so far. It writes ten bytes at offset
            // 0, and returning false makes the server give up on the other 990.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write("0123456789", 10);
                                         return false;
                                     });
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Points an HTTP client at a local file, to see whether a redirect may change from
            // http to file.
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/to-ok",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        // Holds the answer until released (at most 5 s).
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Checks the flag every 10 ms, at most 500 times, so a test that forgets to release it
            // still ends.
            for (int i = 0; i < 500 && !release; ++i)
                std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        // Announces 2 GiB and would send it.
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // The shift is done in size_t because 2 << 30 does not fit a 32-bit int.
            res.set_content_provider(std::size_t{2} << 30, "application/octet-stream",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         // One block of 64 KiB serves all the calls, so the large
                                         // body is never held in memory as a whole.
                                         static const std::string chunk(1 << 16, 'h');
                                         // Writes no more than the length asked for, so the last
                                         // block can't run past the announced size.
                                         return sink.write(chunk.data(), std::min(length, chunk.size()));
                                     });
        });
        // Streams without announcing a length, for ever (until the client goes).
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t, httplib::DataSink& sink) {
                                                 // The sink is never told that the body is done, so
                                                 // the stream ends only when a write fails.
                                                 static const std::string chunk(1 << 16, 'e');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        // The port is bound here and not in the thread, so Url gives a usable address as soon as
        // the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // The order matters: release lets a held /slow handler finish, stop makes the listening
        // call return, and only then can join complete.
        release = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    // Atomic because the test's thread sets it while a server thread is polling it.
    std::atomic<bool> release{false};
    int port = 0;
    std::thread thread;
};

class WebRequestTest : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the worker is stopped while the
    // server and the folder still exist.
    void TearDown() override { WebRequest::Shutdown(); }

    // Sends a GET and waits for its result, checking that the callback and the handle agree.
    WebResponse Fetch(const std::string& url, int timeoutSeconds = 10) {
        // The handle stays in scope until the wait is over, as destroying it would cancel the
        // request.
        WebRequest request = WebRequest::Get(url);
        request.SetTimeout(timeoutSeconds);
        int calls = 0;
        std::thread::id callbackThread;
        WebResponse fromCallback;
        request.Send([&](const WebResponse& response) {
            ++calls;
            callbackThread = std::this_thread::get_id();
            fromCallback = response;
        });
        // Holds even if the transfer has already finished, because nothing has drained the queue
        // since Send.
        EXPECT_FALSE(request.isDone()) << "results arrive through the main-thread queue";
        EXPECT_TRUE(PumpUntil([&] { return request.isDone(); })) << url;
        // Counting the calls shows a callback that ran twice as well as one that never ran.
        EXPECT_EQ(calls, 1) << url;
        EXPECT_EQ(callbackThread, std::this_thread::get_id()) << "the callback runs on the main thread";
        EXPECT_EQ(fromCallback.result, request.response().result);
        return request.response();
    }

    LoopbackServer server;
    Engine::Testing::TempFolder folder;
};

TEST_F(WebRequestTest, ResultsOverHttpAndFile) {
    ASSERT_TRUE(Engine::Files::WriteText(folder / "Android/cdndata.xml", "<CdnDataInfo/>"));
    struct Case {
        std::string label;
        std::string url;
        WebResult result;
        long code;
        std::string body;
    };
    // ProtocolError means the server answered with a failing status, and a body sent with it is
    // kept, as for the 404. ConnectionError means there was no usable answer, and the code is then
    // 0. Files have no HTTP status, so their code is 0 on success too.
    const Case cases[] = {
        {"http 200", server.Url("/ok"), WebResult::Success, 200, "hello"},
        {"redirect on the same server", server.Url("/to-ok"), WebResult::Success, 200, "hello"},
        {"http 404", server.Url("/missing"), WebResult::ProtocolError, 404, "not here"},
        {"http 500", server.Url("/broken"), WebResult::ProtocolError, 500, ""},
        {"refused", "http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/ok", WebResult::ConnectionError, 0,
         ""},
        {"file", "file://" + (folder / "Android/cdndata.xml").string(), WebResult::Success, 0,
         "<CdnDataInfo/>"},
        {"missing file", "file://" + (folder / "Android/none.xml").string(), WebResult::ConnectionError, 0,
         ""},
        {"not an address", "no scheme at all", WebResult::ConnectionError, 0, ""},
        {"unsupported scheme", "ftp://127.0.0.1/x", WebResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        const WebResponse response = Fetch(c.url);
        EXPECT_EQ(response.result, c.result) << c.label << ": " << response.error;
        EXPECT_EQ(response.responseCode, c.code) << c.label;
        EXPECT_EQ(response.text(), c.body) << c.label;
        // The error text has to be empty exactly when the request succeeded, so it can't be
        // missing on a failure or left over on a success.
        EXPECT_EQ(response.error.empty(), c.result == WebResult::Success)
            << c.label << ": " << response.error;
    }
}

TEST_F(WebRequestTest, ABodyShorterThanAnnouncedIsAFailure) {
    // The server promised 1000 bytes and sent 10. The response had begun normally, so only the
    // length gives the failure away.
    const WebResponse response = Fetch(server.Url("/truncated"));
    EXPECT_EQ(response.result, WebResult::ConnectionError) << response.error;
    EXPECT_FALSE(response.succeeded());
}

// A body past the limit fails as a connection error with its reason logged, whether its
// length was announced (refused before the body) or not (cut as it arrives).
TEST_F(WebRequestTest, ABodyLargerThanTheLimitIsRefused) {
    struct Case {
        const char* path;
        std::uint64_t limit; // 0: the setting's default
    };
    // Three ways past a limit: /huge announces 2 GiB against the default, /big announces 1048576
    // bytes against 65536, and /endless announces nothing and is cut off after 1 MiB.
    const Case cases[] = {{"/huge", 0}, {"/big", 65536}, {"/endless", 1 << 20}};
    for (const Case& c : cases) {
        Engine::LogCapture log;
        WebRequest request = WebRequest::Get(server.Url(c.path));
        if (c.limit) request.SetMaxBytes(c.limit);
        request.Send();
        ASSERT_TRUE(PumpUntil([&] { return request.isDone(); })) << c.path;
        EXPECT_EQ(request.response().result, WebResult::ConnectionError) << c.path;
        EXPECT_NE(request.response().error.find("larger than"), std::string::npos) << request.response().error;
        // What arrived before the cut is dropped, so a caller can't mistake part of a body for the
        // whole.
        EXPECT_TRUE(request.response().data.empty()) << c.path;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "larger than")) << c.path;
    }
    EXPECT_TRUE(Fetch(server.Url("/big")).succeeded()) << "1 MiB is within the default limit";
}

TEST_F(WebRequestTest, ARedirectCannotReachLocalFiles) {
    const WebResponse response = Fetch(server.Url("/to-file"));
    EXPECT_FALSE(response.succeeded());
    // Checks the data as well as the result, so that no content of the file gets through along
    // with an error.
    EXPECT_EQ(response.data.size(), 0u);
}

TEST_F(WebRequestTest, ManyRequestsRunTogetherAndDeliverWholeBodies) {
    std::vector<WebRequest> requests;
    int finished = 0;
    for (int i = 0; i < 8; ++i) {
        requests.push_back(WebRequest::Get(server.Url(i % 2 ? "/big" : "/ok")));
        // A plain int is enough for the count, as the callbacks run on this thread while it drains
        // the queue.
        requests.back().Send([&](const WebResponse&) { ++finished; });
    }
    ASSERT_TRUE(PumpUntil([&] { return finished == 8; }));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(requests[i].response().succeeded());
        // Odd requests fetch the 1 MiB body and even ones the 5 bytes of "hello", so bodies
        // swapped between requests would show.
        EXPECT_EQ(requests[i].response().data.size(), i % 2 ? std::size_t{1} << 20 : 5u);
        EXPECT_EQ(requests[i].downloadProgress(), 1.0f);
    }
}

TEST_F(WebRequestTest, AThrowingCallbackIsLoggedAndOthersStillArrive) {
    Engine::LogCapture log;
    WebRequest throwing = WebRequest::Get(server.Url("/ok"));
    WebRequest other = WebRequest::Get(server.Url("/ok"));
    bool otherCalled = false;
    // The exception must not leave Drain, or it would end the pumping and hold up the other
    // answer.
    throwing.Send([](const WebResponse&) { throw std::runtime_error("callback failed"); });
    other.Send([&](const WebResponse&) { otherCalled = true; });
    // The throwing request has to become done as well: its result stands even though its callback
    // failed.
    ASSERT_TRUE(PumpUntil([&] { return throwing.isDone() && other.isDone(); }));
    EXPECT_TRUE(otherCalled);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "callback failed"));
}

TEST_F(WebRequestTest, ATimeoutEndsASlowRequest) {
    // The server holds its answer for up to 5 seconds, so the time-out of 1 second comes first.
    const WebResponse response = Fetch(server.Url("/slow"), 1);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

// A listener whose queue is full lets no handshake through: the connection alone times out,
// long before the transfer's own time-out.
TEST_F(WebRequestTest, AConnectionThatIsNeverMadeTimesOutOnItsOwn) {
    // The address is left with port 0, so the system picks a free one; getsockname reads it back
    // for the request below.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A backlog of 0 asks for the shortest queue there is, so few connections are needed to fill
    // it.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> queued; // fill the listener's queue; it never accepts
    // The system may let in more than the backlog says, so eight attempts are made. The sockets
    // don't block, as connect would otherwise wait here for a handshake that never completes.
    for (int i = 0; i < 8; ++i) {
        queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(queued.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The attempts go on in the background, so they get a moment to fill the queue before the real
    // request joins.
    std::this_thread::sleep_for(200ms);

    WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    request.SetTimeout(30);
    // The two limits are far apart on purpose: ending within 5 seconds can only come from the
    // limit of 1 second on connecting, not from the 30 for the transfer.
    request.SetConnectTimeout(1);
    const auto started = std::chrono::steady_clock::now();
    request.Send();
    EXPECT_TRUE(PumpUntil([&] { return request.isDone(); }, 10'000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(request.response().result, WebResult::ConnectionError);
    // Without its first letter the word matches both "Connect" and "connect".
    EXPECT_NE(request.response().error.find("onnect"), std::string::npos) << request.response().error;
    // The sockets stay open until the request is over, because a freed place in the queue could
    // let its handshake through.
    for (const int socket : queued) ::close(socket);
    ::close(listener);
}

TEST_F(WebRequestTest, AbortedOrDestroyedRequestsNeverCallBack) {
    int calls = 0;
    WebRequest aborted = WebRequest::Get(server.Url("/slow"));
    aborted.Send([&](const WebResponse&) { ++calls; });
    {
        // The inner scope destroys the handle while the server is still holding the answer.
        WebRequest destroyed = WebRequest::Get(server.Url("/slow"));
        destroyed.Send([&](const WebResponse&) { ++calls; });
    }
    aborted.Abort();
    // Abort completes the request at once; the queue has not been drained in between.
    EXPECT_TRUE(aborted.isDone());
    EXPECT_EQ(aborted.response().result, WebResult::ConnectionError);
    // Now the server may answer, and pumping for a while gives a stray callback the chance to show
    // itself.
    server.release = true;
    PumpFor(300ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, ShutdownCancelsWhatIsInFlightAndWhatIsQueued) {
    int calls = 0;
    WebRequest slow = WebRequest::Get(server.Url("/slow"));
    slow.Send([&](const WebResponse&) { ++calls; });
    ASSERT_TRUE(Engine::Files::WriteText(folder / "f.txt", "x"));
    // The server is holding the first request, so this file is the one whose answer reaches the
    // queue.
    WebRequest quick = WebRequest::Get("file://" + (folder / "f.txt").string());
    quick.Send([&](const WebResponse&) { ++calls; });
    // Wait until the quick result sits in the queue, undrained.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Watches the count without draining, as a drain would deliver the answer and leave nothing
    // queued for Shutdown to cancel.
    while (MainThreadQueue::Pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(MainThreadQueue::Pending(), 0u);

    const auto before = std::chrono::steady_clock::now();
    WebRequest::Shutdown();
    // The server could hold its answer for 5 seconds, so ending within 3 means the transfer was
    // cut off and not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s)
        << "the worker stops without waiting for the server";
    PumpFor(100ms);
    EXPECT_EQ(calls, 0);
    // The file had been read, but its answer was discarded before delivery, so the handle never
    // becomes done.
    EXPECT_FALSE(quick.isDone());

    // A later request starts a new worker.
    server.release = true;
    EXPECT_TRUE(Fetch(server.Url("/ok")).succeeded());
}

} // namespace
