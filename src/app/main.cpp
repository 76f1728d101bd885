// Hayfield's entry point (filled in by the app).
int main() { return 0; }
