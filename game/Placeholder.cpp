namespace Brindle {}
