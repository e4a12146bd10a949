// One page at a time keeps the game's progress: two tabs of the site share one save, and each would
// write its own game over the other's. The page that holds the save holds a Web Lock; a page that
// finds it held says on its screen that the game is open in another tab and offers to play here.
// Playing here asks the holder to save and let go (it then shows the same screen), and reloads this
// page from the saved progress.

const LOCK = 'new-year-house-escape.progress';
const TAKE_OVER = 'take-over';
// A page that is left lets go of the lock at once (pagehide), but its successor may still ask a
// moment early on a slow phone: a short wait, not a refusal.
const CLAIM_WAIT_MS = 1500;
const HAND_OVER_WAIT_MS = 3000; // a tab that does not answer (frozen in the background) is overruled

const screen = {
  cover: document.getElementById('other-tab'),
  play: document.getElementById('other-tab-play'),
};

export class OneTab {
  constructor() {
    this.channel = 'BroadcastChannel' in window ? new BroadcastChannel(LOCK) : null;
    this.lost = null; // what the page does when another tab takes the game
    this.gone = false;
    this.release = null;
    screen.play.addEventListener('click', () => this.takeOver());
  }

  // Resolves true when this page keeps the progress from now on, false when another tab does (the
  // screen then says so). A browser without Web Locks plays unguarded, as a single tab would.
  claim() {
    if (!navigator.locks) {
      console.warn('STORE: this browser has no Web Locks; two tabs of the game would share a save');
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      let granted = false;
      navigator.locks
        .request(LOCK, { signal: AbortSignal.timeout(CLAIM_WAIT_MS) }, () => {
          granted = true;
          this.listenForTakeOver();
          this.letGoWhenLeft();
          resolve(true);
          return new Promise((release) => { this.release = release; });
        })
        .catch(() => {
          if (granted) {
            this.leave(); // taken by force: the other tab did not wait for an answer
          } else {
            this.showElsewhere();
            resolve(false);
          }
        });
    });
  }

  // `saveAndStop` runs once when another tab takes the game: keep what is unsaved, write no more.
  whenTaken(saveAndStop) {
    this.lost = saveAndStop;
    if (this.gone) saveAndStop();
  }

  listenForTakeOver() {
    this.channel?.addEventListener('message', (event) => {
      if (event.data !== TAKE_OVER) return;
      this.leave();
      this.release?.();
    });
  }

  // A reload or a link away releases the lock before the next page asks for it. A page brought
  // back from the back-forward cache holds no lock any more: it starts again, and asks.
  letGoWhenLeft() {
    window.addEventListener('pagehide', () => this.release?.());
    window.addEventListener('pageshow', (event) => {
      if (event.persisted) window.location.reload();
    });
  }

  leave() {
    if (this.gone) return;
    this.gone = true;
    this.lost?.();
    this.showElsewhere();
  }

  showElsewhere() {
    screen.cover.hidden = false;
    screen.play.disabled = false;
    screen.play.focus();
  }

  // Asks the holder to let go, waits until it has (or overrules a silent one), then starts again
  // here from what is saved.
  async takeOver() {
    screen.play.disabled = true;
    this.channel?.postMessage(TAKE_OVER);
    try {
      await navigator.locks.request(LOCK, { signal: AbortSignal.timeout(HAND_OVER_WAIT_MS) },
                                    () => undefined);
    } catch {
      await navigator.locks.request(LOCK, { steal: true }, () => undefined);
    }
    window.location.reload();
  }
}
