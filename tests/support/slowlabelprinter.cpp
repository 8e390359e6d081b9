// kavrin-slow-label-printer --port PORT --dir FOLDER --label-ms MS
//
// A label printer that prints MS milliseconds a label, for the tests of a slow but working
// printer. Like a real one on port 9100 it takes the whole job, prints it, and only then closes
// the connection, which is when CUPS's socket backend calls the job done. It writes each job to
// FOLDER as job-NNNNNN.zpl, and with --port 0 prints "listening on PORT". One job at a time, as
// a printer does.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    int port = 0;
    int labelMs = 250;
    std::string dir = ".";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port")
            port = std::atoi(argv[i + 1]);
        else if (option == "--dir")
            dir = argv[i + 1];
        else if (option == "--label-ms")
            labelMs = std::atoi(argv[i + 1]);
    }
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<unsigned short>(port));
    if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(server, 8) != 0) {
        std::perror("cannot listen");
        return 1;
    }
    socklen_t length = sizeof address;
    ::getsockname(server, reinterpret_cast<sockaddr *>(&address), &length);
    std::printf("listening on %d\n", ntohs(address.sin_port));
    std::fflush(stdout);

    for (int count = 1;; ++count) {
        const int connection = ::accept(server, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::string job;
        char buffer[8192];
        for (ssize_t read; (read = ::read(connection, buffer, sizeof buffer)) > 0;)
            job.append(buffer, std::size_t(read));
        int labels = 0;
        for (std::size_t at = job.find("^XZ"); at != std::string::npos;
             at = job.find("^XZ", at + 3))
            ++labels;
        std::this_thread::sleep_for(std::chrono::milliseconds(labels * labelMs));
        char name[32];
        std::snprintf(name, sizeof name, "/job-%06d.zpl", count);
        std::ofstream(dir + name + ".part", std::ios::binary) << job;
        std::rename((dir + name + ".part").c_str(), (dir + name).c_str());
        ::close(connection);
    }
}
