/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers from a table of routes. A hook
 * ahead of the library's routing takes each request: `reply_to` records it and finds the reply,
 * and `send` delivers that whole, cut short or not until the stop. Test threads and server threads
 * share the state, so routes, requests and the stop flag are touched under one mutex.
 */
#include "support/loopback_server.hpp"

#include "platform/desktop/temporary_folder.hpp"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace dovrana {
namespace {

const std::string address = "127.0.0.1";

template <typename T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*release)(T*)) {
    // OpenSSL makers return null on failure, so a failed step throws here instead of passing null
    // on.
    if (!object) throw std::runtime_error("cannot make a certificate");
    return {object, release};
}

/// Signs its own certificate, and writes that to `ca_file`.
std::unique_ptr<httplib::Server> make_tls_server(const std::string& ca_file) {
    constexpr long day = 24 * 60 * 60;
    const auto key = own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owner = own(X509_new(), X509_free);
    X509* certificate = owner.get();
    // Extensions, such as the address added below, need version 3.
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a day back keeps a small difference between clocks from making it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), day);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    // Issuer and subject are the same, so the certificate serves as its own authority in
    // `ca_file`.
    X509_set_issuer_name(certificate, name);
    // A client that connects to an IP address checks it against this entry, not against the common
    // name.
    const std::string subject = "IP:" + address;
    const auto extension =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()),
            X509_EXTENSION_free);
    X509_add_ext(certificate, extension.get(), -1);
    // The signature covers everything set above, so it comes last.
    X509_sign(certificate, key.get(), EVP_sha256());

    // The temporary BIO is freed at the end of this statement, which flushes and closes the file
    // before a client can read it.
    PEM_write_bio_X509(own(BIO_new_file(ca_file.c_str(), "w"), BIO_free_all).get(), certificate);
    // OpenSSL takes its own references to both, so the local owners may release theirs on return.
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
    // Set with TLS alone; `url` and `ca_file` use its presence to tell the two modes apart.
    std::optional<desktop::TemporaryFolder> certificates;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;

    // Guards the four members below.
    std::mutex mutex;
    std::condition_variable stopping;
    bool is_stopping = false;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;

    Reply reply_to(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that get a 404 are listed too.
        requests.push_back(request);
        if (!routes.contains(request.path)) return {.status = 404};
        // A copy, called after the unlock: a handler can then change routes or read requests
        // without a deadlock, and a slow one does not hold up other requests.
        const Handler handler = routes.at(request.path);
        lock.unlock();
        return handler(request);
    }

    void send(const Reply& reply, httplib::Response& response) {
        if (reply.delivery == Delivery::never) {
            // Holds this server thread until the destructor sets the flag. The reply then goes on
            // to the cut-off path below, so it never arrives whole.
            std::unique_lock lock(mutex);
            stopping.wait(lock, [this] { return is_stopping; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.delivery == Delivery::whole) {
            response.body = reply.body;
            return;
        }
        // The body is copied because the provider runs after `send` has returned, when the reply
        // may be gone.
        const auto send_too_little = [body = reply.body](auto, auto, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        };
        // Announces one byte more than is sent: "abc" is promised as 4 bytes, then the provider's
        // false breaks off the response.
        response.set_content_provider(reply.body.size() + 1, "text/plain", send_too_little);
    }
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    if (security == Security::tls) {
        // Must come before `ca_file`, which gives an empty path until the folder exists.
        state_->certificates.emplace();
        state_->server = make_tls_server(ca_file());
    } else {
        state_->server = std::make_unique<httplib::Server>();
    }

    httplib::Server& server = *state_->server;
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    server.set_tcp_nodelay(true);
    server.set_pre_routing_handler([state = state_.get()](const auto& request, auto& response) {
        state->send(state->reply_to({request.path, request.target}), response);
        return httplib::Server::HandlerResponse::Handled;
    });

    // By default the port could be shared with the server of another test.
    server.set_socket_options([](auto) {});
    // Binding before the thread starts makes the port known, and a failure can still throw from
    // here.
    state_->port = server.bind_to_any_port(address);
    if (state_->port < 0) throw std::runtime_error("cannot listen on " + address);
    // The reference is to the server that the state owns, not to a local, so the thread can use it
    // after the constructor.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // an earlier stop would be lost
}

LoopbackServer::~LoopbackServer() {
    {
        // Changing the flag under the lock keeps a waiting thread from missing it between its
        // check and its sleep.
        const std::scoped_lock lock(state_->mutex);
        state_->is_stopping = true;
    }
    state_->stopping.notify_all();
    state_->server->stop();
    // Replies held back by `Delivery::never` must have been woken by now, or this would wait
    // forever.
    state_->listener.join();
}

void LoopbackServer::route(const std::string& path, Reply reply) {
    route_to(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::route_to(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->routes[path] = std::move(handler);
}

std::string LoopbackServer::host() const {
    return address + ':' + std::to_string(state_->port);
}

std::string LoopbackServer::url(const std::string& target) const {
    return (state_->certificates ? "https://" : "http://") + host() + target;
}

std::string LoopbackServer::ca_file() const {
    return state_->certificates ? (state_->certificates->path() / "ca.pem").string() : "";
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace dovrana
