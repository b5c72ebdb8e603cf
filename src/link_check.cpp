// Links one folder's library whole, with nothing but the libraries that folder may use.
int main() {
    return 0;
}
