// The page's behaviours that differ between engines, in Debian's Firefox ESR.
import { engineSuite } from './suite.mjs';

engineSuite('firefox');
