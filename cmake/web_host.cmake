# The browser host. The libraries above are built for WebAssembly with the libraries that
# scripts/web-libraries builds from Debian's sources.
